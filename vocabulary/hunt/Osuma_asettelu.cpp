// The word hunt's geometry at the screen's size, and the first items on
// the boxes and labels with the labels' font. Both run once, at the load.
#include "vocabulary/hunt/Osuma.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Ruutukuva.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>

namespace {

using platform::vb::CLng;

}  // namespace

// The layout sizes the strip to the screen and from it works out how many boxes are used; the
// labels are two fewer. The second method then puts item i on box i and, where that label is
// enabled, on label i, tying them by the index in their Tag. It must run after the layout, since
// it relies on Kuvamäärä, on the labels' enabled state and on their size.
bool Osuma::Asettele_ikkuna() {
  const auto& näyttö = GLOBAL::Näyttötiedot;
  Asettele_kaistat();
  Pohja.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  Pohja2.Move(Pohja.Left(), Pohja.Top(), Pohja.Width(), Pohja.Height());
  IMAGES::Kuvakontrolli teema(Pohja2);
  std::int16_t teemakuva = 0;
  IMAGES::Lataa_taustakuva(teema, teemakuva);
  // The background's frame paints over the theme photo, as a vector
  // picture leaves what lies under it.
  Ruutukuva::Lataa_päälle(Pohja, Pohja2.Picture(), IMAGES::Näytön_muoto, IMAGES::Näytön_laji,
                          std::int16_t(platform::vb::Int(platform::vb::Rnd() * 18 + 681)));
  const double PW = Pohja.Width(), PH = Pohja.Height();

  // The strip takes 84 per cent of the width at 640 pixels and a little more on wider screens: at
  // 1920 it is 0.84 + 1280 * 0.000025 = 0.872.
  const double nauhan_leveys = (0.84 + (näyttö.Leveys_pikseli - 640) * 0.000025) * PW;
  const double nauhan_korkeus = PH * 0.3555;
  // Moving left by half the slider's width centres strip and slider together; 75 is the
  // background's own offset.
  Osuma_Pohja.Move((PW - nauhan_leveys) / 2 + 75 - Nopeuden_valitsin.Width() / 2, (PH - nauhan_korkeus) * 0.578,
                   nauhan_leveys, nauhan_korkeus);
  Nopeuden_valitsin.Move(Osuma_Pohja.Left() + Osuma_Pohja.Width(), Osuma_Pohja.Top(), Nopeuden_valitsin.Width(),
                         Osuma_Pohja.Height());

  const std::int32_t S = CLng(Osuma_Pohja.ScaleHeight() - 200);
  // Two boxes more than fit whole leave room for entering and leaving at the ends. A strip 12000
  // wide with S 2000 gives 12000 / 2100 = 5, plus 2, so 7 boxes.
  Kuvamäärä = std::int16_t(std::min<std::int32_t>(CLng(Osuma_Pohja.ScaleWidth()) / std::max(S + 100, 1) + 2, 9));
  const std::int16_t kohtia = GEN_YLE::Osumasanojen_määrä;
  if (kohtia < Kuvamäärä) Kuvamäärä = kohtia;
  for (int i = std::max<int>(Kuvamäärä, 0); i < Ruutuja; ++i) P2(i).setVisible(false);
  // The layout needs two labels at least; a screen too narrow for four
  // boxes is treated as too few items.
  if (Kuvamäärä < 4) return false;

  // Box 0 waits one step outside the left end. With S 2000 the lefts are -2100, 0, 2100 and so on.
  for (int i = 0; i < Ruutuja; ++i) P2(i).Move((i - 1) * (S + 100), 100, S, S);

  const bool kaksi_riviä = Kuvamäärä > 5;
  // The divisor is the number of labels in the longer row. Seven boxes have five labels, three
  // above and two below; four boxes, the fewest allowed here, still give 2, so it is never zero.
  const std::int32_t jakaja = kaksi_riviä ? (Kuvamäärä - 1) / 2 : Kuvamäärä - 2;
  const std::int32_t W = CLng(PW * 0.8) / jakaja - 200;
  const int R = (Kuvamäärä - 1) / 2;
  for (int i = 0; i < Ruutuja; ++i) {
    auto& sana = L1(i);
    sana.setTag(QStringLiteral("-1"));
    // The disabled state is what Aseta_alkusanat later tests to leave these labels without an
    // item.
    if (i > Kuvamäärä - 3) {
      sana.setVisible(false);
      sana.setEnabled(false);
      continue;
    }
    double ylä = PH * 0.85, vasen = PW * 0.1 + 100 + i * (W + 200.0), korkeus = PH * 0.14;
    if (kaksi_riviä) {
      korkeus = PH * 0.065;
      if (i >= R) {
        ylä = PH * 0.925;
        // The lower row copies the left of the label above it, which has already been placed
        // because i runs upwards.
        vasen = L1(i - R).Left();
      }
    }
    sana.Move(vasen, ylä, W, korkeus);
    sana.setBackStyle(0);
    sana.setForeColor(Sanan_väri);
    sana.setBackColor(Sanan_väri);
  }

  const std::int16_t lk = Ääniosuma() ? 0 : -1;
  MODULE1::Aseta_LK_painikkeet(*this, lk, lk, lk);
  Sovita_lausefontti();
  GLOBAL::Harjoitustila.Sanajoukko.assign(1, 0);

  const double kuuntelu = Pohja2.Height() * 0.15;
  // The listen button stands where the labels would be, which works because type 4 hides them.
  Kuuntelu_pohja.Move((PW - kuuntelu) / 2, PH * 0.84, kuuntelu, kuuntelu);
  Lausu_ääniosuma.Move(75, 75, Kuuntelu_pohja.Width() - 200, Kuuntelu_pohja.Height() - 200);
  IMAGES::Lataa_kuva(Lausu_ääniosuma, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 119);
  Lausu_ääniosuma.setVisible(true);
  Kuuntelu_pohja.setVisible(Ääniosuma());
  return true;
}

void Osuma::Aseta_alkusanat() {
  auto& sanat = GEN_YLE::Osumasanat;
  for (int i = 0; i < Ruutuja && i < int(sanat.size()); ++i) {
    auto& kohta = sanat[std::size_t(i)];
    if (kohta.Sana.isEmpty()) continue;
    if (i > Kuvamäärä - 1) {
      P2(i).setVisible(false);
      continue;
    }
    Ruutukuva::Lataa(P2(i), QStringLiteral("W"), QStringLiteral("P"), kohta.Kuvanumero);
    P2(i).setTag(QString::number(i));
    // Tila is 1 for an item with only a picture on the strip and becomes 3 when it also gets a
    // label. With seven boxes items 0..4 end at 3, and items 5 and 6 at 1.
    kohta.Tila = 1;
    if (L1(i).Enabled()) {
      L1(i).setCaption(kohta.Sana);
      kohta.Tila = 3;
      L1(i).setTag(QString::number(i));
    }
  }
  // The boxes were laid out from left to right, so the last one in use is the first to wrap.
  Etummainen_kuva = std::int16_t(Kuvamäärä - 1);

  // The largest size from 30 down to 9 at which every word fits label 0;
  // 8 when none does.
  std::int16_t koko = 30;
  std::int32_t korkein = 0;
  for (;; --koko) {
    if (koko < 9) {
      koko = 8;
      break;
    }
    std::int32_t levein = 0;
    korkein = 0;
    LB0.setFontSize(koko);
    // The whole item list is measured, not just the words shown now, so a later word also fits
    // when it takes over a label.
    for (int i = 0; i < GEN_YLE::Osumasanojen_määrä && i < int(sanat.size()); ++i) {
      LB0.setCaption(sanat[std::size_t(i)].Sana);
      levein = std::max(levein, CLng(LB0.Width()));
      korkein = std::max(korkein, CLng(LB0.Height()));
    }
    // Label 0 can stand for the others, as the labels in use share one size.
    if (levein <= L1(0).Width() && korkein <= L1(0).Height()) break;
  }
  for (int i = 0; i < Ruutuja; ++i) {
    auto& sana = L1(i);
    sana.setFontSize(koko);
    // The height is that of the tallest word at the last size measured, which is 9 when the search
    // fell through to 8.
    sana.setHeight(korkein);
    sana.setAlignment(2);
    // In the listening type the labels keep their words and tags and are merely hidden.
    if (Ääniosuma()) sana.setVisible(false);
  }
  Aseta_valituksi(0, true);
  Valittu_sana = 0;
}
