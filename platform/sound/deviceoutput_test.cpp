#include "platform/sound/deviceoutput.h"
#include "platform/sound/clipplayer.h"
#include "platform/sound/soundtestdata.h"

#include <gtest/gtest.h>

using namespace platform::sound;

// Without a device (or when the device refuses), the device backend keeps
// time silently, so the player still comes to its end.
TEST(DeviceOutput, WithoutADeviceAPlayStillEndsOnTime) {
  if (!soundtest::machineWithoutSound()) {
    GTEST_SKIP() << "this machine has sound";
  }
  ManualSoundClock clock;
  DeviceOutput device(clock);
  ClipPlayer player(QStringLiteral("mci"), device);
  ASSERT_TRUE(player.openClip(soundtest::fixture(1)));
  int notify = 0;
  QObject::connect(&player, &ClipPlayer::done, [&](int n) { notify = n; });
  ASSERT_EQ(player.playRange(100, 400), 0);
  EXPECT_EQ(player.modeText(), QStringLiteral("playing"));
  clock.advance(300);
  EXPECT_EQ(player.modeText(), QStringLiteral("stopped"));
  EXPECT_EQ(notify, ClipPlayer::Successful);
}
