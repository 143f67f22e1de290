// The demo's big pictures: each answer place, where the answer box and the
// solved word stand, leaves every other object of the picture free.
#include "lindro/games/mIsokuva.h"

#include <QRectF>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The answer box of a spot as the window places it: a fifth of the
// picture's width and a twentieth of its height, centred on the answer
// place and kept inside the picture; the press square of every other spot
// (1.5 times its size each way) and every other answer box stay clear of it.
TEST(Lindron_isokuvan_paikat, vastauspaikka_ei_peitä_muita_kohteita) {
  for (const char* tiedosto : {"26.ikd", "27.ikd", "28.ikd"}) {
    // The picture of kind 1 and 2 on a 1024 x 768 screen, in twips.
    for (const double leveys : {15360.0, 10240.0}) {
      const double korkeus = 9450;
      mIsokuva::Kuvakohdat kohdat{};
      ASSERT_TRUE(mIsokuva::Lue_sijaintitiedosto(QStringLiteral(ORVI_LINDRO_DIST "/Data/") + QLatin1String(tiedosto), 8,
                                                 leveys, korkeus, kohdat));
      std::vector<QRectF> laatikot(9);
      for (int i = 1; i <= 8; ++i) {
        const KuvakohtaTietue& k = kohdat[std::size_t(i)];
        const double w = leveys * 0.2, h = korkeus * 0.05;
        const mIsokuva::Sijainti s =
            mIsokuva::Pidä_kuvan_sisällä(k.Vastaus_X - w / 2, k.Vastaus_Y - h / 2, w, h, leveys, korkeus, leveys, korkeus);
        laatikot[std::size_t(i)] = QRectF(s.Vasen, s.Ylä, w, h);
      }
      for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j) {
          if (i == j) continue;
          const KuvakohtaTietue& k = kohdat[std::size_t(j)];
          const double d = 1.5 * k.Koko;
          EXPECT_FALSE(laatikot[std::size_t(i)].intersects(QRectF(k.X - d, k.Y - d, 2 * d, 2 * d)))
              << tiedosto << " " << leveys << ": answer " << i << " over spot " << j;
          if (j > i)
            EXPECT_FALSE(laatikot[std::size_t(i)].intersects(laatikot[std::size_t(j)]))
                << tiedosto << " " << leveys << ": answers " << i << " and " << j;
        }
    }
  }
}

}  // namespace
