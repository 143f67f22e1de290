// The dictation's layout: the frame, the background, the listening panel
// of picture dictation and the rows (two columns of four words, one column
// of four sentences, or two rows of pictures), with the answer font fitted
// to the longest item.
#include "vocabulary/dictation/Sanelu.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"

#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::vb::CLng;

}  // namespace

// Needs Tila and Viimeinen_kohta from Valitse_sanelusanat. The bands are laid out first, because
// the sizes that follow are taken from Paneeli.
void Sanelu::Asettele_ikkuna() {
  setWindowState(2);
  Asettele_kaistat();
  Väripohja.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  Taustakuva.Move(75, 75, Väripohja.Width(), Väripohja.Height());
  if (Tila == 3) {
    // The listening panel is a centred square a fifth of the panel's width: at width 10000 it is
    // 2000 wide and starts at 4000.
    const double sivu = 0.2 * Paneeli.Width();
    Kuuntelu_pohja.Move((Paneeli.Width() - sivu) / 2, (Paneeli.Height() - sivu) / 2, sivu, sivu);
    Kuuntelu_pohja.setVisible(true);
    Im_kuuntele.Move(75, 75, sivu - 200, sivu - 200);
    Im_kuuntele.setPicture(OL_Lausu.Picture());
    Im_kuuntele.setVisible(true);
    Tausta_korva.Move(75, 75, sivu - 200, sivu - 200);
    IMAGES::Kuvakontrolli korva(Tausta_korva);
    std::int16_t numero = 0;
    IMAGES::Lataa_taustakuva(korva, numero);
    Tausta_korva.setVisible(true);
  } else {
    Im_kuuntele.setVisible(false);
    Kuuntelu_pohja.setVisible(false);
  }
  Asettele_rivit();
  // Done after the rows are laid out, so that emptying the answer boxes there leaves no row marked
  // as changed.
  std::fill(Muutettu.begin(), Muutettu.end(), false);
  IMAGES::Kuvakontrolli tausta(Taustakuva);
  std::int16_t numero = 0;
  IMAGES::Lataa_taustakuva(tausta, numero);
  if (Tila == 1)
    MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
  else if (Tila == 2)
    MODULE1::Aseta_LK_painikkeet(*this, 0, -1, -1);
  else
    MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  Sovita_lausefontti();
  // Drops the picks entered during selection and keeps just slot 0; from here on the items are
  // found in Sanelusanat.
  GLOBAL::Harjoitustila.Sanajoukko.assign(1, 0);
}

// Works in two passes. The first places the rows and measures how large the longest item may be;
// the second gives the boxes that font and fits their height and position to it.
void Sanelu::Asettele_rivit() {
  const int n = Viimeinen_kohta + 1;
  for (int i = n; i < 8; ++i) {
    Kaiutin(i).setVisible(false);
    Teksti(i).setVisible(false);
    Palaute(i).setVisible(false);
  }
  // Centres the answer box on its speaker: a box 400 high beside a speaker 1000 high at top 500
  // lands at 800.
  const auto keskitä = [this](int i) {
    Teksti(i).setTop(Kaiutin(i).Top() + double(CLng(Kaiutin(i).Height() - Teksti(i).Height()) / 2));
  };
  if (Tila != 3) {
    // Tries sizes from 48 downwards until the measuring label is no taller than the speaker's 1000
    // units.
    Fonttikoko = 48;
    Apu.setFontSize(Fonttikoko);
    while (Apu.Height() > 1000 && Fonttikoko > 1) Apu.setFontSize(--Fonttikoko);
    const std::int32_t W = CLng(Taustakuva.Width());
    // Four speakers take 4000 units and the rest is shared as five equal gaps. A height of 9000
    // gives gaps of 1000 and rows at 1075, 3075, 5075 and 7075.
    const std::int32_t g = CLng(Taustakuva.Height() - 4000) / 5;
    for (int i = 0; i < n; ++i) {
      auto& kaiutin = Kaiutin(i);
      // Items 4 to 7 repeat the four row positions in the right-hand column.
      const int r = i < 4 ? i : i - 4;
      const double vasen = i < 4 ? 300 : Taustakuva.Left() + W / 2 + 225;
      kaiutin.Move(vasen, 75 + g + r * (1000.0 + g), 1000, 1000);
      kaiutin.setPicture(Apuformi::Apu().Kaiutin(1).Picture());
      kaiutin.setVisible(true);
      auto& teksti = Teksti(i);
      teksti.setFontSize(Apu.Font().Size);
      // More than four items means two columns and half-width boxes; up to four get the full
      // width.
      teksti.Move(kaiutin.Left() + 1100, teksti.Top(), Viimeinen_kohta > 3 ? W / 2 - 1800 : Taustakuva.Width() - 1800,
                  Apu.Height());
      keskitä(i);
      teksti.setText(QString());
      teksti.setAlignment(0);
      teksti.setVisible(true);
      auto& palaute = Palaute(i);
      palaute.setFont(teksti.Font());
      palaute.Move(teksti.Left(), teksti.Top(), teksti.Width(), teksti.Height());
    }
    Apu.setCaption(Pisin_teksti.trimmed());
    Apu.setFontSize(SCREENS::Sovita_fonttikoko(Pisin_teksti.trimmed(), QStringLiteral("Arial"),
                                               CLng(Teksti(0).Width() - GLOBAL::Näyttötiedot.Leveys_pikseli / 5),
                                               CLng(Teksti(0).Height()), 8, 60));
  } else {
    const double PW = Väripohja.Width(), PH = Väripohja.Height();
    const std::int32_t m = CLng(PW * 0.02);
    const int sarakkeita = Viimeinen_kohta == 7 ? 4 : 3;
    // The 300 or 200 leaves gaps of 100 between the pictures. With PW 12000 and four columns, m is
    // 240 and the side (12000 - 480 - 300) / 4 = 2805.
    std::int32_t s = CLng(PW - 2.0 * m - (sarakkeita == 4 ? 300 : 200)) / sarakkeita;
    // Two rows must also fit the height, so a low window gives smaller pictures and the leftover
    // width widens the gaps.
    s = std::min(s, CLng(PH * 0.9 - 2.0 * m - 300) / 2);
    double x = m, y = m;
    for (int i = 0; i < n; ++i) {
      auto& kaiutin = Kaiutin(i);
      kaiutin.Move(x, y, s, s);
      if ((i + 1) % sarakkeita != 0) {
        x = CLng(x + s + (PW - 2.0 * m - double(sarakkeita) * s) / (sarakkeita - 1));
      } else {
        x = m;
        y = CLng(PH * 0.5 + 100);
      }
      IMAGES::Lataa_kuva(kaiutin, QStringLiteral("W"), QStringLiteral("P"), Sanelusanat[std::size_t(i)].Kuvanumero);
      kaiutin.setVisible(true);
      auto& teksti = Teksti(i);
      teksti.Move(kaiutin.Left(), kaiutin.Top() + kaiutin.Height() + 100, s, teksti.Height());
      teksti.setAlignment(2);
      // Must start hidden, because the timer passes over rows whose answer box is visible.
      teksti.setVisible(false);
      Palaute(i).Move(Palaute(i).Left(), teksti.Top(), Palaute(i).Width(), teksti.Height());
      Palaute(i).setFontName(teksti.Font().Name);
    }
    Apu.setCaption(Pisin_teksti.trimmed());
    // Picture 4 stands in the second row with six pictures as with eight.
    Apu.setFontSize(SCREENS::Sovita_fonttikoko(
        Pisin_teksti.trimmed(), QStringLiteral("Arial"), CLng(Kaiutin(0).Width()),
        CLng(0.9 * (Kaiutin(4).Top() - Kaiutin(0).Top() - Kaiutin(0).Height() - 200)), 8, 60));
  }
  // The new font changes the box height, so the position is worked out again, and the feedback box
  // gets the same font and rectangle to cover the answer exactly.
  for (int i = 0; i < n; ++i) {
    auto& teksti = Teksti(i);
    teksti.setFontSize(Apu.Font().Size);
    teksti.setHeight(Apu.Height());
    if (Tila == 3) {
      teksti.setTop(Kaiutin(i).Top() + Kaiutin(i).Height() + 100);
      teksti.setText(QString());
    } else {
      keskitä(i);
    }
    auto& palaute = Palaute(i);
    palaute.setFont(teksti.Font());
    palaute.Move(teksti.Left(), teksti.Top(), teksti.Width(), teksti.Height());
  }
}
