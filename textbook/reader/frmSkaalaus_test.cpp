// The reader's outline rule: at most the screen, 640 x 480 for a frame
// under both, then the ratio by the direction the pointer went further.
#include "textbook/reader/frmSkaalaus.h"

#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

using Kokomuutos::Mitat;

TEST(Kokomuutos, TheReaderOutlineKeepsTheScreenTheSmallestSizeAndTheRatio) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  const double näyttö_l = 1024 * tx, näyttö_k = 768 * ty;
  // A window of 1024 x 768 began the size change: the ratio 4 : 3.
  const float kl = 0.75f, lk = 1 / 0.75f;
  struct Tapaus {
    double leveys, korkeus;  // the outline dragged, pixels, at the screen's top left
    QPoint kursori;
    double odotettu_leveys, odotettu_korkeus;
    const char* miksi;
  } const tapaukset[] = {
      {1500, 1000, {1500, 1000}, 1024, 768, "beyond the screen: exactly the screen"},
      {600, 300, {600, 300}, 640, 480, "under both limits: 640 x 480, the ratio kept"},
      {600, 500, {600, 500}, 666.67, 500, "600 x 500 is not raised; below the diagonal the width follows"},
      {400, 600, {400, 600}, 800, 600, "the pointer below the diagonal: the width follows the height"},
      {900, 300, {900, 300}, 900, 675, "the pointer above it: the height follows the width"},
  };
  for (const Tapaus& t : tapaukset) {
    const Mitat m = Kokomuutos::Sovita_lukija({0, 0, t.leveys * tx, t.korkeus * ty}, t.kursori, kl, lk, näyttö_l,
                                             näyttö_k);
    EXPECT_NEAR(m.Leveys / tx, t.odotettu_leveys, 0.5) << t.miksi;
    EXPECT_NEAR(m.Korkeus / ty, t.odotettu_korkeus, 0.5) << t.miksi;
    EXPECT_NEAR(m.Korkeus / m.Leveys * tx / ty, 0.75, 0.002) << t.miksi;
  }
}

}  // namespace
