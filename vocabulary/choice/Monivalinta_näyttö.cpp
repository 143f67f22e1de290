// The choice window's screen: the exercise area, the question fitted into
// at most three rows, the options in their drawn order, the selection
// frame, the counter, the sentence bar, and showing and paging questions.
#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/dictionary/Sanan_tietue.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "platform/forms/forms.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>

namespace vb = platform::vb;

namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; the result stays a double for
// further layout arithmetic.
double Lähin(double x) { return std::nearbyint(x); }
// x made whole (a half to the even neighbour), then divided without remainder.
long Jako(double x, long n) { return static_cast<long>(std::nearbyint(x)) / n; }
// The width figure doubles as the layout's spacing unit, in fractions such as 0.2 * Px(), and as
// the threshold for the starting font size of the options.
double Px() { return GLOBAL::Näyttötiedot.Leveys_pikseli; }

using Sanakirja::Tietue;

}  // namespace

// What every screen builder starts with: the first question, the frame's
// bands and the exercise area, empty.
void Monivalinta::Aloita_rakennus() {
  Nykyinen_kysymys = 0;
  SCREENS::Asettele_paneelit(*this);
  SCREENS::Asettele_ohjauspalkki(*this);
  SCREENS::Piirrä_otsikkorivi(*this, QString());
  // The area is sized from LK_Panel's top and width, so the panels have to be laid out before it.
  Asettele_tehtäväalue();
  Tyhjennä_tehtäväalue();
}

// The order of steps matters: Arvo_vaihtoehdot measures the free height between the question and
// Edellinen, Asettele_vaihtoehdot uses the cell size and drawn order it stored, and
// Asettele_kursori reads the position of the selected picture.
void Monivalinta::Rakenna_näyttö() {
  Aloita_rakennus();
  const KysymysTietue& k = Nykyinen();
  if (GLOBAL::Harjoitustila.Tyyppi == 13) {
    const QString lause = Tietue(k.Sanat[0]).Vieraslause;
    // The label keeps the size of the whole sentence field unless the
    // question is the wider.
    Sovita_kysymysteksti(vb::Len(vb::Trim(k.Tekstit[0])) < vb::Len(lause) ? lause : k.Tekstit[0]);
    // Font and label size come from the longer text, but the question is what is shown. With a
    // 40-character sentence and a 12-character question the fit is made for the 40.
    Kysymys.setCaption(vb::Trim(k.Tekstit[0]));
  } else {
    Sovita_kysymysteksti(k.Tekstit[0]);
  }
  auto& sanajoukko = GLOBAL::Harjoitustila.Sanajoukko;
  const std::int16_t koko = MODULE1::Sovita_sanojen_fonttikoko(
      static_cast<std::int32_t>(Lähin(LK_tausta.Width() - LK_koti_lause.Left())),
      static_cast<std::int32_t>(Lähin(LK_Vieras_Nappi.Height())));
  (void)sanajoukko;
  LK_koti_lause.setFontSize(koko);
  LK_Vieras_lause.setFontSize(koko);
  Aseta_lausepalkki();
  Asettele_painikkeet();
  Arvo_vaihtoehdot();
  Näytä_laskuri();
  Asettele_vaihtoehdot();
  // Mode 1 has no selection frame, and Asettele_kursori would return at once in it, so the timer
  // is started instead.
  if (Tila == 1)
    Kello.setEnabled(true);
  else
    Asettele_kursori();
  MODULE1::Aseta_LK_painikkeet(*this, Tila == 2 ? 0 : -1, -1, -1);
}

// Both captions come from the record of the item's first word, so they must be set again whenever
// Nykyinen_kysymys changes.
void Monivalinta::Aseta_lausepalkki() {
  const SanaTietue& s = Tietue(Nykyinen().Sanat[0]);
  LK_koti_lause.setCaption(vb::Trim(s.Suomilause));
  LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(vb::Trim(s.Vieraslause), 0));
}

void Monivalinta::Asettele_tehtäväalue() {
  // The panel fills the gap between the title row and LK_Panel: a panel top of 9000 and a title
  // row of 1000 leave a height of 8000. It is moved first because the sizes below are taken from
  // it.
  Paneeli.Move(0, SCREENS::Otsikkorivin_korkeus, LK_Panel.Width(), LK_Panel.Top() - SCREENS::Otsikkorivin_korkeus);
  Paneeli.setVisible(true);
  // The base sits 75 from the left and top edges and, with 200 taken off each dimension, 125 from
  // the right and bottom.
  Väripohja.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  Väripohja.setVisible(true);
  Taustakuva.Move(75, 75, Väripohja.Width(), Väripohja.Height());
  std::int16_t kuva = 0;
  IMAGES::Kuvakontrolli kohde(Taustakuva);
  IMAGES::Lataa_taustakuva(kohde, kuva);
  Taustakuva.setVisible(true);
  // This becomes the thickness of the selection bars in Asettele_kursori; a panel 8000 high gives
  // 240.
  Reunus = static_cast<int>(Lähin(Paneeli.Height() * 0.03));
}

void Monivalinta::Tyhjennä_tehtäväalue() {
  Tekstipohja.setVisible(false);
  Vihjevalokuva.setVisible(false);
  Btn_Siirry_Kysymyksiin.setVisible(false);
  Väripohja.setVisible(true);
  Väripohja.setFillColor(0xC0FFC0);
  Väripohja.setBackColor(0xC0FFC0);
}

// Finds the largest tried font size at which the text wraps into the label, by laying the words
// out one at a time on Apu. Apu has to grow with its caption for the measurements to mean
// anything. The final label height and position depend on the mode.
void Monivalinta::Sovita_kysymysteksti(const QString& teksti) {
  const double L = Väripohja.Left(), W = Väripohja.Width(), H = Väripohja.Height();
  Kysymys.setVisible(false);
  // Mode 3 left the label fitted to one line; every question is fitted
  // into the three rows again.
  Kysymys.setAutoSize(false);
  Kysymys.setWordWrap(true);
  Kysymys.setCaption(vb::Trim(teksti));
  // A quarter of the base height less 0.4 * Px() is shared by three rows. With H 8000 and Px()
  // 1000 that is (2000 - 400) / 3 = 533, and the label becomes 1599 high.
  const long r = Jako(Jako(H, 4) - 0.4 * Px(), 3);
  Kysymys.setFontName(QStringLiteral("Arial"));
  Kysymys.Move(L + 0.2 * Px(), 0.2 * Px(), W - 2 * (0.2 * Px()), 3 * r);
  Fonttikoko = 48;
  // Apu must carry the label's font name, otherwise its widths would not predict how the label
  // wraps.
  Apu.setFontName(Kysymys.Font().Name);
  const QString kuvateksti = Kysymys.Caption();
  int rivejä = 1;
  // A greedy wrap into three rows at most, tried on the measuring label.
  for (;;) {
    Apu.setFontSize(Fonttikoko);
    Apu.setCaption(QString());
    // The alias writes to the counter outside the loop, so the row count of the accepted size is
    // still known when mode 4 sets the label height.
    int& rivit = rivejä;
    rivit = 1;
    // p is where the next word starts and s the space after it. InStr returns 0 when no space is
    // left, which marks the last word and ends the loop; the initial 1 only lets it start.
    int p = 1, s = 1;
    bool mahtuu = true;
    while (s != 0) {
      if (Apu.Height() > Kysymys.Height()) {
        mahtuu = false;
        break;
      }
      s = vb::InStr(p, kuvateksti, QStringLiteral(" "));
      // Each piece keeps its trailing space: "Iso talo" gives "Iso " with p 1 and s 4, then "talo"
      // from p 5.
      const QString pala = s == 0 ? vb::Mid(kuvateksti, p) : vb::Mid(kuvateksti, p, s - p + 1);
      Apu.setCaption(Apu.Caption() + pala);
      if (Apu.Width() > Kysymys.Width()) {
        // A second row is allowed only if one row is no taller than r. Text that stays on a single
        // row may therefore use a larger font, up to the whole label height.
        if (Apu.Height() > r || rivit == 3) {
          mahtuu = false;
          break;
        }
        ++rivit;
        // The piece that overflowed opens the new row; Apu holds just the current row, never the
        // whole text.
        Apu.setCaption(pala);
      }
      p = s + 1;
    }
    // The fitting has a floor of 1 point: a text that fits nowhere stays readable.
    if (mahtuu || Fonttikoko <= 1) break;
    Fonttikoko = std::max<double>(1, YLEISET::Pienennä_fonttikokoa(static_cast<std::int16_t>(Lähin(Fonttikoko))));
  }
  Kysymys.setFontSize(Apu.Font().Size);
  // Shrinking the label to the rows in use leaves more height for the options: two rows of 400
  // give 900.
  if (Tila == 4) Kysymys.setHeight(rivejä * Apu.Height() + 100);
  if (Tila == 3) {
    Kysymys.setWordWrap(false);
    // Auto-sizing has to come before the width is read, since the left edge is computed from the
    // width of the single line.
    Kysymys.setAutoSize(true);
    Kysymys.setLeft(Jako(W - Kysymys.Width(), 2));
  }
  Kysymys.setVisible(true);
}

// The buttons stand 200 above the base's bottom edge, 100 to each side of its middle. They are
// hidden, but their positions still count: Edellinen.Top() is the lower limit when options, word
// box and selection frame are laid out.
void Monivalinta::Asettele_painikkeet() {
  const double L = Väripohja.Left(), T = Väripohja.Top(), W = Väripohja.Width(), H = Väripohja.Height();
  Edellinen.setTop(T + H - Edellinen.Height() - 200);
  Seuraava.setTop(Edellinen.Top());
  Edellinen.setLeft(L + Jako(W, 2) - Edellinen.Width() - 100);
  Seuraava.setLeft(L + (Jako(W, 2) + 100));
  Edellinen.setVisible(false);
  Seuraava.setVisible(false);
}

void Monivalinta::Näytä_laskuri() {
  const double W = Väripohja.Width();
  Info.setFontName(Kysymys.Font().Name);
  Info.setForeColor(Kysymys.ForeColor());
  if (Tila == 4) {
    if (Tehtävä_valmis != 0) return;
    // "Tehty      / n" over the number row, the count right-aligned in
    // its blank run.
    const QString n = QString::number(Monivalintatehtävä::Kysymykset.size());
    Info.setFontSize(18);
    // The tail " / n" is measured alone first, and its width is kept so that the count can end
    // exactly where the slash part begins. The font size must already be set.
    Info.setCaption(QStringLiteral(" / ") + n);
    Info_leveys = static_cast<int>(Lähin(Info.Width()));
    Info.setCaption(QStringLiteral("Tehty      ") + QStringLiteral(" / ") + n);
    Info.Move(Numeropohja.Left() + Jako(Numeropohja.Width() - Info.Width(), 2), Numeropohja.Top() - Info.Height() - 50);
    Lbl_Tehty.setFontName(Info.Font().Name);
    Lbl_Tehty.setFontSize(Info.Font().Size);
    Lbl_Tehty.setForeColor(Valmiin_väri);
    Lbl_Tehty.setCaption(QString::number(Oikein_vastattuja));
    // With Info at 1000 and 2000 wide, a tail of 600 and a count 150 wide, the count starts at
    // 2250 and ends at 2400. Näytä_kysymys repeats this when the count changes.
    Lbl_Tehty.Move(Info.Left() + Info.Width() - Info_leveys - Lbl_Tehty.Width(), Info.Top());
    return;
  }
  Info.setCaption(QString::number(Nykyinen_kysymys + 1) + QStringLiteral(" / ") +
                  QString::number(Monivalintatehtävä::Kysymykset.size()));
  Info.setFontSize(32);
  Info.setTop(Seuraava.Top() + Jako(Edellinen.Height() - Info.Height(), 2));
  const double R = Seuraava.Left() + Seuraava.Width();
  // Centred between the right edge of Seuraava and W: R 6000, W 10000 and a width of 800 give
  // 7600. Caption and font size are set earlier because they decide the width.
  Info.setLeft(R + Jako(W - R, 2) - Jako(Info.Width(), 2));
  Info.setVisible(true);
}

// Counts the question's options, draws their order, and settles the common font size and the cell
// size. It needs the question label and buttons in place, and in mode 4 also Info, whose top
// limits the cells.
void Monivalinta::Arvo_vaihtoehdot() {
  const KysymysTietue& q = Nykyinen();
  // The reading text's items have no question text in entry 0: their count
  // starts at the answer in entry 1.
  int i = Tila == 4 ? 1 : 0;
  for (;;) {
    if (q.Tekstit[std::size_t(i)].isEmpty()) break;
    ++i;
    if (i == 6) break;
  }
  // The loop stops on the first empty entry or at 6, so i steps back to the last filled one. With
  // entries 0 to 4 filled, i is 4: mode 3 offers entries 0 to 4, the others 1 to 4, since entry 0
  // is the question there.
  if (q.Tekstit[std::size_t(i)].isEmpty()) i = std::max(i - 1, 0);
  const int m = Tila == 3 ? i : std::max(i - 1, 0);
  const int s = Tila == 3 ? 0 : 1;
  Vaihtoehtoraja = m;
  Vaihtoehtojärjestys.assign(std::size_t(m) + 1, 0);
  // Draws entries between s and s + m, repeating until one is new. There are as many values as
  // places, so a free one remains. Only the first k places are searched, because the zeros filling
  // the rest would otherwise block entry 0 in mode 3.
  for (int k = 0; k <= m; ++k) {
    int e = 0;
    do e = static_cast<int>(platform::vb::Rnd() * (m + 1)) + s;
    while (std::find(Vaihtoehtojärjestys.begin(), Vaihtoehtojärjestys.begin() + k, e) != Vaihtoehtojärjestys.begin() + k);
    Vaihtoehtojärjestys[std::size_t(k)] = e;
  }
  for (int k = 0; k <= m; ++k) {
    Vihjekuva(k).setVisible(false);
    Sana(k).setForeColor(0);
    Sana(k).setVisible(false);
  }
  OKi.forEach([](int, platform::Label& l) { l.setVisible(false); });
  for (int k = 0; k <= m; ++k) Sana(k).setCaption(q.Tekstit[std::size_t(Vaihtoehtojärjestys[std::size_t(k)])]);
  Fonttikoko = Px() < 800 ? 36 : 48;
  for (int k = 0; k <= m; ++k) {
    Sana(k).setFontName(QStringLiteral("Arial"));
    Sana(k).setFontSize(Fonttikoko);
  }
  Apu.setFontName(Sana(0).Font().Name);
  if (Tila == 1) {
    OSana.setFontName(Sana(0).Font().Name);
    OKi.forEach([&](int, platform::Label& l) { l.setFontName(Sana(0).Font().Name); });
    OSana.setForeColor(0);
  }
  const double W = Väripohja.Width();
  // Free height between the bottom of the question and the top of the buttons.
  const double väli = Edellinen.Top() - Kysymys.Top() - Kysymys.Height();
  double v = 0;
  // Mode 1 has one picture, with 200 above it and 300 below. Mode 4 has two columns and three gaps
  // of 0.2 * Px(). Otherwise one row holds m + 1 cells and m + 2 gaps: W 10000, Px() 1000 and m 3
  // give (10000 - 2000) / 4 = 2000.
  if (Tila == 1)
    v = Lähin(väli - 500);
  else if (Tila == 4)
    v = Lähin(Jako(W - 0.6 * Px(), 2));
  else
    v = Lähin(Jako(W - (m + 2) * 0.4 * Px(), m + 1));
  // The width-based size is capped by height. Mode 2 reserves twice as much as mode 3 because
  // words stand under its pictures.
  if (Tila == 2 && väli - 1.6 * Px() < v) v = Lähin(väli - 1.6 * Px());
  if (Tila == 3 && väli - 0.8 * Px() < v) v = Lähin(väli - 0.8 * Px());
  if (Tila == 4) {
    // Two rows of cells must fit above Info. The 2.7 * Px() covers 0.3 above, 1.2 between the
    // rows, 0.9 for the lower words and 0.3 to spare.
    const double d = Jako(Info.Top() - Kysymys.Top() - Kysymys.Height() - 1.6 * Px() - 1.1 * Px(), 2);
    if (v > d) v = d;
  }
  Ruutukoko = v;
  // Options step down from the start size until every label fits its cell.
  const auto liian_suuri = [&](platform::Label& l) {
    if (Tila != 1) return l.Width() > v;
    // In mode 1 the words stand right of the picture with gaps of 300. For a question 9600 wide
    // and v 3000, two columns get 2850 each and a single column 6000.
    const double leveä2 = Jako(Kysymys.Width() - v - 900, 2), leveä1 = Kysymys.Width() - v - 600;
    // The row counts must match the placement in Asettele_vaihtoehdot: three rows a column for m
    // 2, 4 and 5, two for m 1 and 3, one otherwise.
    switch (m) {
    case 4:
    case 5: return l.Width() > leveä2 || l.Height() > Jako(v, 3);
    case 3: return l.Width() > leveä2 || l.Height() > Jako(v, 2);
    case 2: return l.Width() > leveä1 || l.Height() > Jako(v, 3);
    case 1: return l.Width() > leveä1 || l.Height() > Jako(v, 2);
    default: return l.Width() > leveä1 || l.Height() > v;
    }
  };
  for (;;) {
    bool suuri = false;
    // The scan stops at the first label that is too large and starts over one size smaller, so
    // when it passes, all the options share one size.
    for (int k = 0; k <= m && !suuri; ++k) {
      Sana(k).setFontSize(Fonttikoko);
      OKi(0).setFontSize(Fonttikoko);
      suuri = liian_suuri(Sana(k));
    }
    if (!suuri) break;
    Fonttikoko -= 1;
    // At 7 the search gives up and accepts the size even if a label is still too large; the labels
    // are set here because the scan has not run at this size.
    if (Fonttikoko < 8) {
      for (int k = 0; k <= m; ++k) Sana(k).setFontSize(Fonttikoko);
      OKi(0).setFontSize(Fonttikoko);
      break;
    }
  }
  // Only 0.8 * Px() was reserved for a word, so the cell gives up any excess: a word 950 high at
  // Px() 1000 takes 150 off it.
  if ((Tila == 2 || Tila == 4) && Sana(0).Height() > 0.8 * Px()) Ruutukoko = v = Lähin(v - (Sana(0).Height() - 0.8 * Px()));
  if (Tila != 1 || Tehtävä_valmis != 0) return;
  // The empty word box of the question.
  OKi(0).setCaption(QStringLiteral("Äy"));
  OSanan_Tausta.setHeight(Edellinen.Height());
  while (OKi(0).Height() > OSanan_Tausta.Height() && Fonttikoko > 1) {
    Fonttikoko -= 1;
    OKi(0).setFontSize(Fonttikoko);
  }
  OKi(0).setCaption(QString());
  Apu.setFontSize(OKi(0).Font().Size);
  OSana.setFontSize(OKi(0).Font().Size);
  OKi.forEach([&](int, platform::Label& l) { l.setFontSize(OKi(0).Font().Size); });
  Apu.setCaption(QStringLiteral(" "));
  Sanan_vasen = static_cast<int>(Lähin(Apu.Width()));
  // The box is measured for the right answer with a space on each side; the text itself goes only
  // into the measuring label.
  Apu.setCaption(QStringLiteral(" ") + q.Tekstit[1] + QStringLiteral(" "));
  OSanan_Tausta.Move(Kysymys.Left(), Edellinen.Top(), Apu.Width(), Edellinen.Height());
  // A box narrower than the picture is widened to v, and the text start moves by half the growth.
  // A space of 100, a width of 1200 and v 2000 give 500. The start is computed first, as it needs
  // the old width.
  if (OSanan_Tausta.Width() < v) {
    Sanan_vasen = static_cast<int>(Lähin(Sanan_vasen + Jako(v - OSanan_Tausta.Width(), 2)));
    OSanan_Tausta.setWidth(v);
  }
  Sanalaatikon_leveys = static_cast<int>(Lähin(OSanan_Tausta.Width()));
  Apu.setCaption(QStringLiteral("Äy"));
  const double h = OSanan_Tausta.Height(), ah = Apu.Height();
  // The caret line reaches a fifth of the text height beyond the text at both ends: h 600 and ah
  // 400 give 20 to 580.
  VKursori.setPoints(Sanan_vasen, Jako(h - ah, 2) - 0.2 * ah, Sanan_vasen, Jako(ah + h, 2) + 0.2 * ah);
  OSana.Move(Sanan_vasen, Jako(h - ah, 2));
  OKi.forEach([&](int, platform::Label& l) {
    l.setTop(OSana.Top());
    l.setForeColor(0);
    l.setCaption(QString());
  });
  OSana.setCaption(QString());
  OSana.setVisible(false);
  OSanan_Tausta.setVisible(true);
  Palauta_sana = 0;
}

void Monivalinta::Asettele_vaihtoehdot() {
  const KysymysTietue& q = Nykyinen();
  const double W = Väripohja.Width();
  const double v = Ruutukoko;
  const int m = Vaihtoehtoraja;
  if (Tila == 1) {
    platform::Image& kuva = Vihjekuva(0);
    kuva.Move(Kysymys.Left(), Lähin(Kysymys.Top() + Kysymys.Height() + 200), v, v);
    // Entry 1 is the right answer, so the single picture of mode 1 does not depend on the drawn
    // order.
    IMAGES::Lataa_kuva(kuva, QStringLiteral("W"), QStringLiteral("P"), q.Kuvat[1]);
    kuva.setBorderStyle(0);
    kuva.setVisible(true);
    const double h = Sana(0).Height();
    const double x1 = kuva.Left() + v + 300;
    const double x2 = x1 + Jako(Kysymys.Width() - v - 900, 2) + 300;
    double y = kuva.Top();
    for (int k = 0; k <= m; ++k) {
      double x = x1;
      // y is carried from word to word: the first in a column restarts at the picture's top, later
      // ones add a word height, and each adds one gap. With v 3000 and h 600, two rows start 600
      // and 1800 below the top, three rows 300, 1200 and 2100.
      if (m == 1 || m == 3) {
        if (k == 0 || k == 2) y = kuva.Top(); else y += h;
        if (k >= 2) x = x2;
        y += Jako(v - 2 * h, 3);
      } else if (m == 2 || m == 4 || m == 5) {
        if (k == 0 || k == 3) y = kuva.Top(); else y += h;
        if (k >= 3) x = x2;
        y += Jako(v - 3 * h, 4);
      } else {
        y = kuva.Top() + (Jako(v, 2) - Jako(h, 2));
      }
      Sana(k).Move(x, Lähin(y));
      if (Tehtävä_valmis != 0 && Sana(k).Caption() == q.Tekstit[1]) Sana(k).setForeColor(Valmiin_väri);
      Sana(k).setVisible(true);
    }
    return;
  }
  double g = 0, c = 0, y = 0;
  const double alue = Edellinen.Top() - Kysymys.Top() - Kysymys.Height() - v;
  if (Tila == 4) {
    // Two cells a row with three equal gaps, measured from the column's edge.
    const double L = Väripohja.Left();
    // g includes the column's edge while the step c does not. L 75, W 10000 and v 4400 give a gap
    // of 400, so g is 475, c is 4800 and the cells start at 475 and 5275.
    g = Lähin(L + Jako(W - Lähin(2 * v), 3));
    c = Lähin(Lähin(v + g) - L);
    y = Lähin(Kysymys.Height() + Kysymys.Top() + 0.3 * Px());
  } else {
    g = Lähin(Jako(W - v * (m + 1), m + 2));
    c = v + g;
    y = Tila == 2 ? Lähin(Kysymys.Top() + Jako(alue - Sana(0).Height(), 2) + Kysymys.Height())
                  : Lähin(Kysymys.Top() + Jako(alue, 2) + Kysymys.Height());
  }
  // While the photo is shown, the options are placed but stay hidden.
  const bool valokuva = Tila == 4 && Vihjevalokuva.Visible();
  // Starting one step to the left lets the first addition land on g.
  double x = g - c;
  for (int k = 0; k <= m; ++k) {
    // Only the third option opens a new row, so this layout is made for four options at most.
    if (Tila == 4 && k == 2) {
      y = Lähin((y + v) + 0.8 * Px() + 0.1 * Px() + 0.3 * Px());
      x = g;
    } else {
      x += c;
    }
    platform::Image& kuva = Vihjekuva(k);
    kuva.Move(x, y, v, v);
    // Picture and caption are both looked up through the drawn order, which keeps them on the same
    // entry.
    IMAGES::Lataa_kuva(kuva, QStringLiteral("W"), QStringLiteral("P"), q.Kuvat[std::size_t(Vaihtoehtojärjestys[std::size_t(k)])]);
    kuva.setBorderStyle(0);
    kuva.setVisible(!valokuva);
    if (Tila == 2 || Tila == 4) {
      Sana(k).Move(x + Jako(v - Sana(k).Width(), 2), 0.1 * Px() + (y + v));
      Sana(k).setVisible(!valokuva);
    }
  }
}

// Frames the picture at Valittu, so the options must already be placed. Mode 4 uses one control
// around picture and word; modes 2 and 3 build the frame from four bars: 0 top, 1 left, 2 bottom,
// 3 right.
void Monivalinta::Asettele_kursori() {
  if (Tila == 1) return;
  const double t = Reunus, v = Ruutukoko;
  platform::Image& P = Vihjekuva(Valittu);
  if (Tila == 4) {
    Kursori.Move(P.Left() - 200, P.Top() - 200, v + 400, v + 400 + Sana(Valittu).Height());
    Kursori.setVisible(true);
    return;
  }
  auto& k = Kursorit;
  if (Tila == 2) {
    for (int i = 0; i < 4; ++i) k(i).setVisible(false);
    k(0).Move(P.Left() - 200, Kysymys.Top() + Kysymys.Height() + long(Px()) / 10, v + 400, t);
    // In mode 2 the frame spans the height from question to buttons, less a tenth of Px() at each
    // end, instead of following the picture.
    k(1).Move(k(0).Left(), k(0).Top(), t, Edellinen.Top() - Kysymys.Top() - Kysymys.Height() - long(2 * Px()) / 10);
    k(3).Move(k(0).Left() + k(0).Width() - t, k(0).Top(), t, k(1).Height());
    k(2).Move(k(0).Left(), k(1).Top() + k(1).Height() - t, k(0).Width(), t);
  } else {
    k(0).Move(P.Left() - 200, P.Top() - 200, v + 400, t);
    k(2).Move(k(0).Left(), P.Top() + v + 400, k(0).Width(), t);
    // The extra t lets the side bars cover the bottom bar's thickness and close the corners.
    k(1).Move(k(0).Left(), k(0).Top(), t, k(2).Top() - k(0).Top() + t);
    k(3).Move(k(0).Left() + k(0).Width() - t, k(0).Top(), t, k(1).Height());
  }
  for (int i = 0; i < 4; ++i) k(i).setVisible(true);
}

// Modes 2 and 3 have a single row, so only the left edges change; sizes and tops remain as
// Asettele_kursori set them. Mode 4 has two rows and moves both ways.
void Monivalinta::Siirrä_kursori() {
  if (Tila == 2 || Tila == 3) {
    auto& k = Kursorit;
    for (int i = 0; i < 4; ++i) k(i).setVisible(false);
    k(0).setLeft(Vihjekuva(Valittu).Left() - 200);
    k(2).setLeft(k(0).Left());
    k(1).setLeft(k(0).Left());
    k(3).setLeft(k(0).Left() + k(0).Width() - k(3).Width());
    for (int i = 0; i < 4; ++i) k(i).setVisible(true);
  } else if (Tila == 4) {
    Kursori.setVisible(false);
    Kursori.Move(Vihjekuva(Valittu).Left() - 200, Vihjekuva(Valittu).Top() - 200);
    Kursori.setVisible(true);
  }
  platform::DoEvents();
}

void Monivalinta::Näytä_kysymys(int N) {
  const int viimeinen = static_cast<int>(Monivalintatehtävä::Kysymykset.size()) - 1;
  // Paging past either end is ignored, and an empty question list makes every N out of range.
  if (N < 0 || N > viimeinen) return;
  const int p = Nykyinen_kysymys;
  Nykyinen_kysymys = N;
  if (Tila == 4) {
    Päivitä_numerot(p, N, false);
    Vieritä_kysymykseen(p);
  }
  if (Tila == 1) Kirjainpaikka = 0;
  Kursori.setVisible(false);
  // The old options are hidden while the old order still tells how many there were; a next
  // question with fewer options would otherwise leave some on screen.
  for (std::size_t k = 0; k < Vaihtoehtojärjestys.size() && k < 6; ++k) {
    Vihjekuva(int(k)).setVisible(false);
    Sana(int(k)).setVisible(false);
  }
  const KysymysTietue& q = Nykyinen();
  if (GLOBAL::Harjoitustila.Tyyppi == 13) {
    Sovita_kysymysteksti(Tietue(q.Sanat[0]).Vieraslause);
    Kysymys.setCaption(vb::Trim(q.Tekstit[0]));
  } else {
    Sovita_kysymysteksti(q.Tekstit[0]);
  }
  Aseta_lausepalkki();
  Arvo_vaihtoehdot();
  Asettele_vaihtoehdot();
  Valittu = 0;
  // In mode 4 the question's colour is the record of a right answer.
  const bool vastattu = Tila == 4 && std::size_t(N) < Kysymysvärit.size() && Kysymysvärit[std::size_t(N)] == Oikein_väri;
  if (Tehtävä_valmis != 0 || Tila == 4) {
    for (int k = 0; k <= Vaihtoehtoraja; ++k) {
      const QString& oikea = Tila == 3 ? q.Tekstit[0] : q.Tekstit[1];
      // The order has just been redrawn, so the right option is found again by its text: entry 0
      // in mode 3, entry 1 elsewhere.
      if ((Tila == 2 || Tila == 3 || vastattu) && Sana(k).Caption() == oikea) {
        Valittu = k;
        break;
      }
    }
    Vihjekuva(0).setVisible(!(Tila == 4 && Vihjevalokuva.Visible()));
  }
  Asettele_kursori();
  if (Tila == 4) {
    const QString tehty = QString::number(Oikein_vastattuja);
    // A new count can have another width, so the label is realigned against the slash.
    if (Lbl_Tehty.Caption() != tehty) {
      Lbl_Tehty.setCaption(tehty);
      Lbl_Tehty.setLeft(Info.Left() + Info.Width() - Info_leveys - Lbl_Tehty.Width());
    }
  } else {
    Info.setCaption(QString::number(N + 1) + QStringLiteral(" / ") + QString::number(viimeinen + 1));
  }
  if (Tila == 1) Paneeli.Refresh();
  if (Tehtävä_valmis != 0)
    SOUNDS::Soita_ääni(false, Tila == 1 ? q.Äänet[1] : q.Äänet[std::size_t(Vaihtoehtojärjestys[std::size_t(Valittu)])], 1);
  else if (vastattu)
    SOUNDS::Soita_ääni(false, q.Äänet[std::size_t(Vaihtoehtojärjestys[std::size_t(Valittu)])], 1);
}

// k is a place on screen; the drawn order turns it into the entry that indexes words and sounds.
// In mode 2 a nonzero Lisäääni replaces the entry's own sound.
void Monivalinta::Soita_vaihtoehto(int k) {
  if (k < 0 || k > Vaihtoehtoraja) return;
  const KysymysTietue& q = Nykyinen();
  const int t = Vaihtoehtojärjestys[std::size_t(k)];
  const std::int16_t lisä = Tietue(q.Sanat[std::size_t(t)]).Lisäääni;
  SOUNDS::Soita_ääni(false, Tila == 2 && lisä != 0 ? lisä : q.Äänet[std::size_t(t)], 1);
}

void Monivalinta::Vihjekuva_MouseDown(int Index) {
  if (Tila == 1) {
    SOUNDS::Soita_ääni(false, Nykyinen().Äänet[1], 1);
    platform::DoEvents();
    return;
  }
  if (Index < 0 || Index > Vaihtoehtoraja) return;
  const bool vastattu = Tila == 4 && std::size_t(Nykyinen_kysymys) < Kysymysvärit.size() &&
                       Kysymysvärit[std::size_t(Nykyinen_kysymys)] == Oikein_väri;
  // Once a question is answered the frame stays on the right option, though clicking still plays
  // the clicked one. A finished exercise plays nothing here.
  if (Tehtävä_valmis == 0 && !vastattu && Index != Valittu) {
    Valittu = Index;
    Siirrä_kursori();
  }
  if (Tehtävä_valmis != 0) return;
  Soita_vaihtoehto(Index);
  platform::DoEvents();
}

// In mode 1 a word click only plays its sound; elsewhere it acts as a click on the picture above
// it.
void Monivalinta::Sana_MouseDown(int Index) {
  if (Tila != 1) {
    Vihjekuva_MouseDown(Index);
    return;
  }
  if (Index < 0 || Index > Vaihtoehtoraja) return;
  const std::int16_t ääni = Nykyinen().Äänet[std::size_t(Vaihtoehtojärjestys[std::size_t(Index)])];
  if (ääni != 0) SOUNDS::Soita_ääni(false, ääni, 1);
}

void Monivalinta::Kysymys_MouseDown() {
  const KysymysTietue& q = Nykyinen();
  SOUNDS::Soita_ääni(true, Tila == 3 ? q.Äänet[0] : q.Lauseäänet[0], 1);
}

// Goes through the key handler as Enter (13), so both ways of answering share one path.
void Monivalinta::Vastaa() {
  int enter = 13;
  Form_KeyPress(enter);
}

void Monivalinta::Seuraava_Click() {
  Näytä_kysymys(Nykyinen_kysymys + 1);
  // The button is disabled on the last question and focus passes to the other one, which is
  // enabled again after any step forward.
  if (Nykyinen_kysymys == static_cast<int>(Monivalintatehtävä::Kysymykset.size()) - 1) {
    Seuraava.setEnabled(false);
    if (Edellinen.Visible()) Edellinen.SetFocus();
  }
  if (!Edellinen.Enabled()) Edellinen.setEnabled(true);
}

void Monivalinta::Edellinen_Click() {
  Näytä_kysymys(Nykyinen_kysymys - 1);
  if (Nykyinen_kysymys == 0) {
    Edellinen.setEnabled(false);
    if (Seuraava.Visible()) Seuraava.SetFocus();
  }
  if (!Seuraava.Enabled()) Seuraava.setEnabled(true);
}
