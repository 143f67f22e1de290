/*
 * Sets the QT_MEDIA_BACKEND variable at most once per process; an empty one counts as unset.
 */
#include "platform/sound/mediabackend.h"

#include <QtGlobal>

namespace platform::sound {

void chooseMediaBackend() {
  static const bool chosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return true;
  }();
  (void)chosen;
}

}  // namespace platform::sound
