// The resize frame's rule: the ratio kept, the direction the cursor went
// further, the width limits of 320 and 640 pixels.
#include "textbook/navigation/frmNaviSkaalaus.h"

#include <gtest/gtest.h>

#include "platform/forms/twips.h"

namespace {

using Navigointiskaalaus::Mitat;

TEST(Navigointiskaalaus, TheFrameFollowsTheCursorKeepingTheRatioWithinTheLimits) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  // Frames at the screen's top left with the ratio 0.75.
  struct Tapaus {
    Mitat mitat;
    QPoint kursori;
    double leveys, korkeus;  // pixels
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
    const Mitat m = Navigointiskaalaus::Sovita(t.mitat, t.kursori, 0.75f, 1 / 0.75f);
    EXPECT_NEAR(m.Leveys / tx, std::min(t.leveys, 640.0), 0.5) << t.miksi;
    EXPECT_NEAR(m.Korkeus / ty, std::min(t.leveys, 640.0) * 0.75, 0.5) << t.miksi;
  }
}

TEST(Navigointiskaalaus, AWideWindowEndsUnderTwoHundredHighAtTheSmallestWidth) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  const Mitat m = Navigointiskaalaus::Sovita({0, 0, 100 * tx, 50 * ty}, {100, 50}, 0.5f, 2.0f);
  EXPECT_NEAR(m.Leveys / tx, 320, 0.5);
  EXPECT_NEAR(m.Korkeus / ty, 160, 0.5);
}

}  // namespace
