// The big picture's exercise area: word slots in item order on the left
// two thirds, the pictures in a random order on the right third, and the
// 6 x 4 tiles of the topic picture hidden under them.
#include "vocabulary/bigpicture/FIK.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/forms/twips.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::vb::CLng;

// The topic picture as it arrives, drawn at the size the tiles will cover.
class Aihekuvan_kohde : public Kuvan_kohde {
public:
  // Keeps a reference, so the image passed in must outlive this object. The size is in pixels.
  Aihekuvan_kohde(QImage& kuva, QSize koko) : kuva_(kuva), koko_(koko) {}
  void Aseta_kuva(const Pakkauskuva& kuva) override { kuva_ = kuva.Kuvana(koko_); }
  // A cleared picture becomes a null image, which the tile cutting recognises and skips.
  void Tyhjennä_kuva() override { kuva_ = QImage(); }

private:
  QImage& kuva_;
  QSize koko_;
};

}  // namespace

// Needs the eight words from Valitse_kohteet, since their numbers index Sanasto here without a
// check. The working rectangle is fixed first, and everything after it is measured from its W and
// H with the same offset of 75.
void FIK::Asettele_tehtäväalue() {
  Asettele_kaistat();
  Taustakuva.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  Väripohja.Move(75, 75, Taustakuva.Width(), Taustakuva.Height());
  const double W = Taustakuva.Width(), H = Taustakuva.Height();

  Aihekuvan_kohde aihe(Tkuva, {platform::pixelsFromTwipsX(W), platform::pixelsFromTwipsY(H)});
  // The first item's word decides which topic picture is used for the whole exercise. It must be
  // in Tkuva before the tiles are cut at the end.
  MODULE1::Lataa_aihepiirikuva(aihe, Kohteen_sana[0], 2);

  pohjan_erotinviiva.setPoints(W * 2 / 3 + 75, 75, W * 2 / 3 + 75, Paneeli.Height() - 80);

  // P[s] is the item whose picture goes to slot s. A number already among the first s entries is
  // drawn again, so P ends up as a permutation of 0..7.
  std::array<int, Kohteita> P{};
  for (int s = 0; s < Kohteita; ++s) {
    bool toistuu = true;
    while (toistuu) {
      P[std::size_t(s)] = int(std::floor(8 * double(platform::vb::Rnd())));
      toistuu = std::find(P.begin(), P.begin() + s, P[std::size_t(s)]) != P.begin() + s;
    }
  }

  // What is left over when W is split into six whole parts: W = 9003 gives 9003 - 6 * 1500 = 3.
  // Widths are reduced by it and the right-hand pictures start that much further in.
  const double rW = std::nearbyint(W - 6 * std::floor(W / 6));
  const double rH = std::nearbyint(H - 3 * std::floor(H / 3));
  const std::int16_t g = std::int16_t(std::nearbyint(H / 4));
  // Must be set before kuvaan runs, which takes the picture height from it.
  Kuvakoko = g;
  int Fmin = 100;
  // Puts item k's picture into slot paikka. The control keeps the item's index and only its
  // position is shuffled; the slot is saved in the Tag, from which Kohteen_ruudut later finds the
  // tile under the picture.
  const auto kuvaan = [this](int k, double vasen, double ylä, double leveys, double taustan_leveys, int paikka) {
    auto& kuva = Im_kuva(k);
    kuva.Move(vasen, ylä, leveys, Kuvakoko);
    IMAGES::Lataa_kuva(kuva, QStringLiteral("W"), QStringLiteral("P"), MODULE1::Sanasto[std::size_t(Kohteen_sana[std::size_t(k)])].Kuvanumero);
    kuva.setVisible(true);
    Apupohja2(k).Move(vasen, ylä, taustan_leveys, Kuvakoko);
    Apupohja2(k).setTag(QString::number(paikka));
  };
  // Each pass lays out one row, with two pictures and two words. With s = 4, ylä is 2 * g + 75,
  // the third row.
  for (int s = 0; s < Kohteita; s += 2) {
    const double ylä = s * double(g) / 2 + 75;
    const double leveys = W / 6 - rW;
    kuvaan(P[std::size_t(s)], W - 2 * W / 6 + 75 + rW, ylä + rH, leveys, leveys, s);
    const auto& ensimmäinen = Im_kuva(P[std::size_t(s)]);
    kuvaan(P[std::size_t(s) + 1], ensimmäinen.Left() + ensimmäinen.Width(), ensimmäinen.Top(), ensimmäinen.Width(), W / 6,
           s + 1);
    Sanatausta(s).Move(75, ylä, W / 3 - rW, g);
    Sanatausta(s + 1).Move(Sanatausta(s).Left() + Sanatausta(s).Width(), ylä, W / 3 - rW, g);
    for (int k : {s, s + 1}) {
      auto& teksti = Kuvateksti(k);
      const auto& paikka = Sanatausta(k);
      teksti.setCaption(MODULE1::Muodosta_sanateksti(Kohteen_sana[std::size_t(k)]));
      teksti.setFontSize(SCREENS::Sovita_fonttikoko(teksti.Caption(), QStringLiteral("Arial"),
                                                    CLng(0.9 * CLng(paikka.Width())), CLng(paikka.Height()), 8, 48));
      // Each caption is first fitted to its own slot, and the smallest size found is kept for all
      // of them.
      Fmin = std::min(Fmin, int(std::nearbyint(teksti.Font().Size)));
      teksti.Move(paikka.Left() + (paikka.Width() - teksti.Width()) / 2, paikka.Top() + (paikka.Height() - teksti.Height()) / 2);
    }
  }
  // The common size can only be settled after all eight are fitted. It changes the captions'
  // heights, so they are centred vertically once more.
  for (int k = 0; k < Kohteita; ++k) {
    auto& teksti = Kuvateksti(k);
    const auto& paikka = Sanatausta(k);
    teksti.setFontSize(Fmin);
    teksti.setTop(paikka.Top() + (paikka.Height() - teksti.Height()) / 2);
  }

  // Tile i shows cell i of the topic picture (rows from the top, cells
  // whole pixels; the picture's last pixels of an uneven size are left out).
  const int solun_leveys = Tkuva.isNull() ? 0 : Tkuva.width() / 6, solun_korkeus = Tkuva.isNull() ? 0 : Tkuva.height() / 4;
  int rivi = 0;
  for (int i = 0; i < Ruutuja; ++i) {
    auto& ruutu = Kuva(i);
    double vasen = rW + 75;
    if (i > 0) {
      if (i % 6 == 0) {
        vasen = Kuva(0).Left();
        ++rivi;
      } else {
        // Neighbouring tiles overlap by 5, and the rows do too through the step of g - 5, so no
        // gaps show in the uncovered picture.
        vasen = Kuva(i - 1).Left() + Kuva(i - 1).Width() - 5;
      }
    }
    ruutu.setVisible(false);
    ruutu.Move(vasen, rivi * (g - 5) + 75, W / 6 - rW, g + rH);
    // Without a topic picture the cell size is 0 and the tiles stay empty. Otherwise tile 8, for
    // example, takes column 8 % 6 = 2 of row 8 / 6 = 1.
    if (solun_leveys > 0 && solun_korkeus > 0)
      ruutu.setPicture(Tkuva.copy((i % 6) * solun_leveys, (i / 6) * solun_korkeus, solun_leveys, solun_korkeus));
  }
}
