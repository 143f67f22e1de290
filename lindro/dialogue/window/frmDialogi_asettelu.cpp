// The dialogue window's layout for the screen and sub-kind, the line slots
// of the middle panel, the listen buttons, and the two font rules.
#include "lindro/dialogue/window/frmDialogi.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/shell/mViestit.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/button/Näppäimen_ulkoasu.h"
#include "platform/forms/twips.h"
#include "platform/runtime/textmeasurer.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// Sizes and places the dialogue window's controls from the screen's width and height. Aseta_näkymä
// sets the bars, then the panels, the alternatives' slots and the listen buttons, and near its end
// calls Asettele_repliikit, which reads the panel sizes set before it. That method divides the
// middle panel into slots, parks the labels that get none and lays the answer box over label 0.
// The two font rules pick the widest text and fit it to one label, so that label needs its slot
// and font name first. Peli.Alityyppi decides which panels and fields take part.
double Kokonainen(double x) { return std::nearbyint(x); }

void Aseta(platform::Control& c, const AlueTietue& a) { c.Move(a.Vasen, a.Ylä, a.Leveys, a.Korkeus); }

// Text measures in the label's font at a size (twips).
mDialogi::Mittari Leveysmittari(const platform::Label& l) {
  // The font is copied into the measure: a name or weight set on the label later does not reach
  // it, and only the size comes with each call.
  const platform::Font f = l.Font();
  return [f](const QString& t, double koko) {
    return static_cast<double>(platform::textMeasurer().measure({f.Name, koko, f.Bold, f.Italic}, t).width);
  };
}
// The height counterpart; no wrap width is handed to the measurer.
mDialogi::Mittari Korkeusmittari(const platform::Label& l) {
  const platform::Font f = l.Font();
  return [f](const QString& t, double koko) {
    return static_cast<double>(platform::textMeasurer().measure({f.Name, koko, f.Bold, f.Italic}, t).height);
  };
}

}  // namespace

void frmDialogi::Aseta_näkymä() {
  const double SW = platform::Screen::Width(), SH = platform::Screen::Height();
  const double tpp = platform::Screen::TwipsPerPixelY();
  const double otsikko = Palkkimitat::Otsikon_korkeus * tpp, palkki = Palkkimitat::Palkin_korkeus * tpp;
  // Full screen comes first, because the height of picTausta below is taken from the window's own
  // Height() less the two bars.
  makeFullScreen();
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  PalkkiTila().Harjoitus();
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
  picTausta.Move(0, otsikko, SW, std::max(0.0, Height() - otsikko - palkki));
  const std::int16_t alityyppi = Peli.Alityyppi;
  if (alityyppi != 3) {
    picVaihtoehdot1.setVisible(false);
    picVaihtoehdot2.setVisible(false);
  } else {
    lblVaihtoehto1(0).setContainer(picVaihtoehdot1);
    lblVaihtoehto2(0).setContainer(picVaihtoehdot2);
  }
  // The columns fill the width exactly. With SW 16000 and SH 10000, m is 200: picture 200 to 3900,
  // middle panel 4100 to 11900, second picture 12100 to 15800, and a last margin of 200.
  const double m = Kokonainen(SH * 0.02), G = Kokonainen(SH - otsikko - palkki), Q = Kokonainen(SW * 0.25),
               H = Kokonainen(SW * 0.5), B = Kokonainen(G * 0.05), F = Kokonainen(G * 0.4);
  const double kehyksen_ylä = m + B + m;
  picReunus1.Move(m, kehyksen_ylä, Q - 1.5 * m, F);
  picReunus1.setBackColor(0xFFFFFF);
  picKuva1.Move(0, 0, picReunus1.ScaleWidth(), picReunus1.ScaleHeight());
  const double ohjeen_ylä = kehyksen_ylä + F + m;
  // R is what remains under the picture down to one margin above the lower bar. Sub-kind 3 splits
  // it: a quarter for the upper panel, then a margin, then the alternatives, which end at the same
  // lower edge.
  const double R = (G - m) - ohjeen_ylä;
  const double ohjeen_korkeus = alityyppi == 3 ? R * 0.25 : R;
  picOhje1.Move(m, ohjeen_ylä, picReunus1.Width(), ohjeen_korkeus);
  if (alityyppi != 1)
    picVaihtoehdot1.Move(m, ohjeen_ylä + ohjeen_korkeus + m, picOhje1.Width(), std::max(0.0, R * 0.75 - m));
  picKeski.Move(picReunus1.Left() + picReunus1.Width() + m, 0, H - m, G);
  picReunus2.Move(picKeski.Left() + picKeski.Width() + m, kehyksen_ylä, picReunus1.Width(), F);
  picReunus2.setBackColor(0xFFFFFF);
  picKuva2.Move(0, 0, picReunus2.ScaleWidth(), picReunus2.ScaleHeight());
  picOhje2.Move(picReunus2.Left(), ohjeen_ylä, picOhje1.Width(), ohjeen_korkeus);
  if (alityyppi != 1)
    picVaihtoehdot2.Move(picOhje2.Left(), picVaihtoehdot1.Top(), picOhje2.Width(), picVaihtoehdot1.Height());

  if (alityyppi == 1) {
    lblVaihtoehto1(0).setVisible(false);
    lblVaihtoehto2(0).setVisible(false);
  } else {
    // X is taken before sub-kind 2 changes the panel's height, so there it is 2 percent of the
    // earlier, smaller height.
    const double X = Kokonainen(picVaihtoehdot1.ScaleHeight() * 0.02);
    // In sub-kind 2 the alternatives' panels are hidden but still serve as the measure for the
    // slots, so they take the height of the panels above.
    if (alityyppi == 2) {
      picVaihtoehdot1.setHeight(picOhje1.Height());
      picVaihtoehdot2.setHeight(picOhje2.Height());
    }
    const double SHv = picVaihtoehdot1.ScaleHeight(), SWv = picVaihtoehdot1.ScaleWidth();
    for (int i = 0; i < 3; ++i) {
      // With SHv 3000 and X 60 the tops are 60, 1060 and 2060 and each slot is 840 high, which
      // leaves 160 between slots and 100 below the last.
      const double ylä = i == 0 ? X : Kokonainen((SHv - 6 * X) / 3 * i + X * (2 * i + 1));
      Vaihtoehtoalueet[static_cast<std::size_t>(i)] = {static_cast<std::int32_t>(X), static_cast<std::int32_t>(ylä),
                                                      static_cast<std::int32_t>(Kokonainen(SWv - 2 * X)),
                                                      static_cast<std::int32_t>(Kokonainen((SHv - 8 * X) / 3))};
    }
    for (int s : {1, 2}) {
      for (int i = 0; i < 3; ++i) {
        // Load runs only for an index that does not exist yet, so a repeated layout reuses the
        // labels.
        platform::Label& l = Lista(s).exists(i) ? Lista(s)(i) : Lista(s).Load(i);
        Aseta(l, Vaihtoehtoalueet[static_cast<std::size_t>(i)]);
        l.setFontName(u"Arial"_s);
        l.setBackStyle(0);
        l.setBorderStyle(0);
        if (alityyppi == 3) l.setToolTipText(mViestit::Hae_viesti(Dialogiviestit::Vaihtoehto3));
      }
    }
  }
  // The buttons take the inner halves of the two picture columns, which leaves the outer half of
  // the first free for a name.
  KuunteluNäppäin1.Move(picReunus1.Left() + picReunus1.Width() / 2, m, picReunus1.Width() / 2, B);
  KuunteluNäppäin2.Move(picReunus2.Left(), m, KuunteluNäppäin1.Width(), B);
  Alusta_kuuntelunäppäimet();

  // The names above the pictures, smaller when the longer does not fit
  // left of the first listen button.
  double koko = KuunteluNäppäin2.Width() / 87;
  picTausta.setFont({u"Arial"_s, koko});
  const QString& nimi1 = mDialogi::Puhujat[1].Nimi;
  const QString& nimi2 = mDialogi::Puhujat[2].Nimi;
  const QString& pidempi = picTausta.TextWidth(nimi1) > picTausta.TextWidth(nimi2) ? nimi1 : nimi2;
  const double L = KuunteluNäppäin1.Left() - SH * 0.02;
  if (L * 0.98 < picTausta.TextWidth(pidempi)) {
    // Shrinking starts above 98 percent of L but goes on down to 95, so a name that just fits
    // keeps its size and a shrunk one gets some slack. The test on koko keeps the size above zero.
    while (koko > 1 && L * 0.95 < picTausta.TextWidth(pidempi)) {
      koko -= 1;
      picTausta.setFontSize(koko);
    }
  }
  picOhje1.setFontName(u"Arial"_s);
  picOhje2.setFontName(u"Arial"_s);
  Asettele_repliikit();
  Lataa_kuva(1);
  Lataa_kuva(2);
}

// Leaves the bar a range of 0 to 0 and clears the model's Siirrä_vastauskenttä along with it.
void frmDialogi::Nollaa_vierityspalkki() {
  Scrolli.setMax(0);
  Scrolli.setMin(0);
  Scrolli.setValue(0);
  Peli.Siirrä_vastauskenttä = false;
}

void frmDialogi::Asettele_repliikit() {
  mKuvaKäsittely::Laatoita_tausta(picKeski, 64);
  const int n = mDialogi::Rivejä();
  const double W = picKeski.ScaleWidth(), H = picKeski.ScaleHeight();
  // From five lines on there are five slots, and 4 percent of the width is left out, the same
  // share the scroll bar gets below. With fewer lines each has its own slot; max gives an empty
  // dialogue one, since front() below needs an element.
  if (n >= 5)
    mDialogi::Jaa_alue(Rivien_paikat, 5, static_cast<std::int32_t>(Kokonainen(W - W * 0.04)),
                       static_cast<std::int32_t>(Kokonainen(H)), static_cast<std::int32_t>(Kokonainen(H * 0.01)), 1);
  else
    mDialogi::Jaa_alue(Rivien_paikat, static_cast<std::int16_t>(std::max(1, n)), static_cast<std::int32_t>(Kokonainen(W)),
                       static_cast<std::int32_t>(Kokonainen(H)), static_cast<std::int32_t>(Kokonainen(H * 0.02)), 1);
  Peli.Aseta_paikkoja(static_cast<int>(Rivien_paikat.size()));
  // Runs to n inclusive, so three lines give labels 0 to 3. Labels past the last slot wait above
  // the panel at -2000 but keep a slot's width and height.
  for (int i = 0; i <= n; ++i) {
    platform::Label& l = lblSource.exists(i) ? lblSource(i) : lblSource.Load(i);
    if (i > 0) l.setVisible(false);
    const AlueTietue& ensimmäinen = Rivien_paikat.front();
    if (static_cast<std::size_t>(i) < Rivien_paikat.size())
      Aseta(l, Rivien_paikat[static_cast<std::size_t>(i)]);
    else
      l.Move(ensimmäinen.Vasen, -2000, ensimmäinen.Leveys, ensimmäinen.Korkeus);
    l.setBorderStyle(0);
    l.setFontName(u"Arial"_s);
    l.setBackColor(Dialogivärit::Avoin);
    l.setWordWrap(true);
  }
  // Measured on label 0 once it has its slot and Arial, then given to every label, so all lines
  // share one size.
  const double koko = Laske_rivien_fonttikoko();
  for (int i = 0; i <= n; ++i) lblSource(i).setFontSize(koko);
  platform::Label& ensimmäinen = lblSource(0);
  const double väli = Peli.Alityyppi == 3 ? 0.04 * picVaihtoehdot1.ScaleHeight() : 0.02 * picOhje1.ScaleHeight();
  Scrolli.Move(ensimmäinen.Left() + ensimmäinen.Width() + väli, 0, W * 0.04, H);
  rtfVastaus.Move(ensimmäinen.Left(), ensimmäinen.Top(), ensimmäinen.Width(), ensimmäinen.Height());
  // The box's lines wrap at its own width, one pixel in as the solved
  // line's framed label wraps, so the line shows whole in the box and
  // keeps its place when the label takes over.
  const double px = platform::TwipsPerPixelX(), py = platform::TwipsPerPixelY();
  rtfVastaus.document().setPageLayout(
      {.width = rtfVastaus.Width(), .height = 0, .left = px, .top = py, .right = px, .bottom = 0});
  rtfVastaus.setFont({u"Arial"_s, koko});
  rtfVastaus.setToolTipText(mViestit::Hae_viesti(Dialogiviestit::Vastauskenttä));
  // Label 0 and the answer box share a place, so sub-kind 1 shows the box and hides the label.
  // Sub-kind 3 changes neither here.
  if (Peli.Alityyppi == 1) {
    ensimmäinen.setVisible(false);
    rtfVastaus.setVisible(true);
  } else if (Peli.Alityyppi == 2) {
    rtfVastaus.setVisible(false);
  }
}

void frmDialogi::Alusta_kuuntelunäppäimet() {
  const std::int32_t vihje = Peli.Alityyppi == 1   ? Dialogiviestit::Kuuntele1
                             : Peli.Alityyppi == 3 ? Dialogiviestit::Kuuntele3
                                                   : 0;
  // The size returned for the first button is passed on to the second, which keeps the two
  // captions equally large.
  std::int16_t koko = 0;
  for (Näppäin* n : {&KuunteluNäppäin1, &KuunteluNäppäin2}) {
    n->setFrameWidth(n->Height() / 10);
    n->setFrameMouseEfectColor(0xFF0000);
    n->setFrameRounding(0);
    if (vihje) n->setToolTipTeksti(mViestit::Hae_viesti(vihje));
    koko = Näppäimen_ulkoasu::Aseta_kuvapinta(*n, 17, u"Kuuntele"_s, 8, 40, true, koko);
  }
}

// The widest text, speaker's name included, stands for all lines. Widths in picKuva1's font only
// rank the texts; the fitting itself uses the label's font.
double frmDialogi::Laske_rivien_fonttikoko() {
  QString levein;
  // Starting below zero lets even an empty text be picked.
  double leveys = -1;
  for (const DialogiriviTietue& rivi : mDialogi::Rivit) {
    const QString teksti = rivi.Puhuja == 1 || rivi.Puhuja == 2
                               ? mDialogi::Puhujat[static_cast<std::size_t>(rivi.Puhuja)].Nimi + u": "_s + rivi.Repliikki
                               : rivi.Repliikki;
    const double l = picKuva1.TextWidth(teksti);
    if (l > leveys) {
      leveys = l;
      levein = teksti;
    }
  }
  platform::Label& l = lblSource(0);
  return mDialogi::Sovita_nimiön_fonttikoko(levein, 60, l.Width(), l.Height(), Leveysmittari(l), Korkeusmittari(l));
}

// Returns 7 when the line has no speaker 1 or 2 or the list is not loaded yet, and never less than
// 7, even if the text then does not fit.
double frmDialogi::Laske_vaihtoehtojen_fonttikoko(const DialogiriviTietue& rivi) {
  if (rivi.Puhuja != 1 && rivi.Puhuja != 2) return 7;
  // The line's own text competes with alternatives 1 to 3, as it can be the widest.
  QString levein = rivi.Repliikki;
  double leveys = picKuva1.TextWidth(levein);
  for (int i = 1; i <= 3; ++i) {
    const QString& t = rivi.Vaihtoehdot[static_cast<std::size_t>(i)].Teksti;
    const double l = picKuva1.TextWidth(t);
    if (l > leveys) {
      leveys = l;
      levein = t;
    }
  }
  platform::ControlArray<platform::Label>& lista = Lista(rivi.Puhuja);
  if (!lista.exists(1)) return 7;
  // One label is enough to measure, because the layout gives all three the same width and height.
  platform::Label& l = lista(1);
  // The two lists start from different sizes.
  const double alku = rivi.Puhuja == 1 ? 80 : 50;
  return std::max(7.0, mDialogi::Sovita_nimiön_fonttikoko(levein, alku, l.Width(), l.Height(), Leveysmittari(l),
                                                          Korkeusmittari(l)));
}
