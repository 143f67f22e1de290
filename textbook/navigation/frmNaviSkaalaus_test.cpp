// The resize frame's rule: the ratio kept, the direction the cursor went
// further, the width limits of 320 and 640 pixels.
#include "textbook/navigation/frmNaviSkaalaus.h"

#include <gtest/gtest.h>

#include "platform/forms/twips.h"

namespace {

using Navigointiskaalaus::Mitat;

// Drives Sovita with the cursor at each frame's bottom right corner, so the frame's own shape
// decides which side leads.
TEST(Navigointiskaalaus, TheFrameFollowsTheCursorKeepingTheRatioWithinTheLimits) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  // Frames at the screen's top left with the ratio 0.75.
  struct Tapaus {
    // Sizes are built from pixels times the twips factors, so the cases hold at whatever screen
    // scale the test runs.
    Mitat mitat;
    QPoint kursori;
    double leveys, korkeus;  // pixels
    // Printed when a check fails, to tell which row it was.
    const char* miksi;
  } const tapaukset[] = {
      {{0, 0, 400 * tx, 500 * ty},
       {400, 500},
       666.67,
       500,
       "below the height of its width: width by the height, then over 640"},
      {{0, 0, 500 * tx, 300 * ty}, {500, 300}, 500, 375, "to the right: height by the width"},
      {{0, 0, 100 * tx, 80 * ty}, {100, 80}, 320, 240, "smallest width"},
      {{0, 0, 900 * tx, 700 * ty}, {900, 700}, 640, 480, "largest width"},
  };
  for (const Tapaus& t : tapaukset) {
    // The 100 by 80 row gives 75 against a cursor at 80, so the height leads and the width becomes
    // 106.67; that is under 320, and the result is 320 by 240.
    const Mitat m = Navigointiskaalaus::Sovita(t.mitat, t.kursori, 0.75f, 1 / 0.75f);
    // The expected width is capped here, so the first row's 666.67 is compared as 640 and its
    // height as 480.
    EXPECT_NEAR(m.Leveys / tx, std::min(t.leveys, 640.0), 0.5) << t.miksi;
    EXPECT_NEAR(m.Korkeus / ty, std::min(t.leveys, 640.0) * 0.75, 0.5) << t.miksi;
  }
}

TEST(Navigointiskaalaus, AWideWindowEndsUnderTwoHundredHighAtTheSmallestWidth) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  // The cursor at 50 equals 100 times 0.5, and a tie lets the width lead. The frame stays 100 by
  // 50 until the lower limit makes it 320 wide, and 320 / 2.0 gives the height of 160.
  const Mitat m = Navigointiskaalaus::Sovita({0, 0, 100 * tx, 50 * ty}, {100, 50}, 0.5f, 2.0f);
  EXPECT_NEAR(m.Leveys / tx, 320, 0.5);
  EXPECT_NEAR(m.Korkeus / ty, 160, 0.5);
}

TEST(Navigointiskaalaus, TheFrameStaysOnTheScreenKeepingItsRatio) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  // The screen is fixed at 1024 by 768 pixels, so the result does not depend on the machine's
  // display.
  const double l = 1024 * tx, k = 768 * ty;
  struct Tapaus {
    // The tall frame is scaled by 768 / 896, about 0.857, giving 548.57 by 768. Its left edge may
    // then be at most 1024 - 548.57 = 475.43, and its top must be 0.
    Mitat mitat;  // pixels
    Mitat odotettu;
    const char* miksi;
  } const tapaukset[] = {
      {{0, 0, 640, 896}, {0, 0, 548.57, 768}, "the largest width of a tall window: as high as the screen"},
      {{500, 300, 640, 896}, {475.43, 0, 548.57, 768}, "moved back onto the screen"},
      {{800, 600, 400, 300}, {624, 468, 400, 300}, "the grip back within reach"},
      {{10, 20, 300, 420}, {10, 20, 300, 420}, "one on the screen stays"},
  };
  for (const Tapaus& t : tapaukset) {
    const Mitat m = Navigointiskaalaus::Näytöllä(
        {t.mitat.Vasen * tx, t.mitat.Ylä * ty, t.mitat.Leveys * tx, t.mitat.Korkeus * ty}, l, k);
    // The expected values are rounded to two decimals, so half a pixel of difference is accepted.
    EXPECT_NEAR(m.Vasen / tx, t.odotettu.Vasen, 0.5) << t.miksi;
    EXPECT_NEAR(m.Ylä / ty, t.odotettu.Ylä, 0.5) << t.miksi;
    EXPECT_NEAR(m.Leveys / tx, t.odotettu.Leveys, 0.5) << t.miksi;
    EXPECT_NEAR(m.Korkeus / ty, t.odotettu.Korkeus, 0.5) << t.miksi;
  }
}

}  // namespace
