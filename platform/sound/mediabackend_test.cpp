/*
 * Checks that two calls in a row leave a back end the user named untouched, and otherwise yield
 * ffmpeg.
 */
#include "platform/sound/mediabackend.h"

#include <QtGlobal>
#include <gtest/gtest.h>

TEST(MediaBackend, FfmpegUnlessTheUserNamedOne) {
  const bool named = !qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND");
  const QByteArray before = qgetenv("QT_MEDIA_BACKEND");
  platform::sound::chooseMediaBackend();
  platform::sound::chooseMediaBackend();
  EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), named ? before : QByteArray("ffmpeg"));
}
