/*
 * Checks the parts of the player object that need no sound: the equalizer layout, the drive text,
 * the volume range and the results kept when no file could be opened.
 */
#include "textbook/services/ZLTC251.h"

#include "platform/runtime/runtimeerror.h"

#include <gtest/gtest.h>

namespace {

// Band i holds 10 * (i + 1), so each expected number names its source band. Offsets 0 and 33 are
// the starts of the two channels.
TEST(ZLTC251, TheEqualizerGivesEachBandTwoNeighbours) {
  std::array<std::int16_t, 16> kaistat{};
  for (int i = 0; i < 16; ++i) kaistat[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(10 * (i + 1));
  const ZLTC251::Taajuuskorjain lohko = ZLTC251::Taajuuskorjaimen_lohko(kaistat);
  for (std::size_t kanava : {0u, 33u}) {
    EXPECT_EQ(lohko[kanava + 0], 5);
    EXPECT_EQ(lohko[kanava + 1], 10);
    EXPECT_EQ(lohko[kanava + 2], 20);
    EXPECT_EQ(lohko[kanava + 3], 20);
    EXPECT_EQ(lohko[kanava + 4], 30);
    EXPECT_EQ(lohko[kanava + 30], 160);
    EXPECT_EQ(lohko[kanava + 31], 160);
    EXPECT_EQ(lohko[kanava + 32], 0);
  }
  // -7 / 2 is -3 in integer division; rounding down would give -4.
  kaistat[0] = -7;
  EXPECT_EQ(ZLTC251::Taajuuskorjaimen_lohko(kaistat)[0], -3);  // toward zero
}

// A network path has no colon as its second character and so gives "".
TEST(ZLTC251, TheDriveIsTheLetterAndColon) {
  EXPECT_EQ(ZLTC251::Asema(QStringLiteral("C:\\Tarmelo\\")), QStringLiteral("C:"));
  EXPECT_EQ(ZLTC251::Asema(QStringLiteral("\\\\palvelin\\jako\\")), QString());
}

// 32767 is the largest level accepted, and it must survive the refused call.
TEST(ZLTC251, AVolumeOutsideSixteenBitsOverflows) {
  ZLTC251 soitin;
  soitin.volume_it(32767);
  EXPECT_EQ(soitin.volume(), 32767);
  EXPECT_THROW(soitin.volume_it(32768), platform::RuntimeError);
  EXPECT_EQ(soitin.volume(), 32767);
}

// The order matters: mp3() resets the result left by the failed opening, so the error seen after
// play_it comes from play_it itself.
TEST(ZLTC251, WithoutAnOpenFileNothingIsNamedOrPlayed) {
  ZLTC251 soitin;
  EXPECT_EQ(soitin.xaudio_handle(), 0);
  soitin.setup_mixer_class();
  EXPECT_NE(soitin.xaudio_handle(), 0);
  soitin.set_mp3(QStringLiteral("C:\\ei\\ole.mp3"));
  EXPECT_FALSE(soitin.mp3_auki());
  EXPECT_NE(soitin.mp3_error(), 0);
  EXPECT_EQ(soitin.mp3(), QString());
  EXPECT_EQ(soitin.mp3_error(), 0);
  soitin.play_it();
  EXPECT_NE(soitin.mp3_error(), 0);
}

}  // namespace
