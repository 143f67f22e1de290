/*
 * Places the bands of the exercise window from the screen size: title bar on top, then the
 * exercise area, the sentence bar and the toolbar at the bottom. Asettele_kaistat runs the steps
 * in their required order: the panels first, then the toolbar buttons, then the title text, which
 * changes the title bar's height, and last the exercise area again. Sovita_lausefontti reads the
 * finished positions and so comes after it. Button pictures are copied from Apuformi, which must
 * hold them by then.
 */
#include "vocabulary/frame/Asettelu.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"

#include "engine/shell/mSounds.h"

#include <cmath>

namespace SCREENS {

namespace {

// Both operands rounded (halves to even), the quotient truncated.
double Jako(double a, double b) {
  // A half goes to the even neighbour: Jako(2.5, 2) is 2 / 2 = 1 and Jako(3.5, 2) is 4 / 2 = 2.
  const auto y = static_cast<std::int64_t>(std::nearbyint(a)), x = static_cast<std::int64_t>(std::nearbyint(b));
  // A divisor that rounds to 0 gives 0 instead of an integer division by zero.
  return x == 0 ? 0 : static_cast<double>(y / x);
}


}  // namespace

// Shares the width left over by the buttons among eight gaps. For a bar of 20000 x 2000 and scale
// 1 the buttons are 1600 x 1600 and the top is 200 + 75 = 275. The main menu's seven equal buttons
// leave 8800, a gap of 1100. In an exercise one place is the 2148 wide feedback, which leaves 8252
// and a gap of 1031.
Palkin_mitat Laske_palkki(double ol_leveys, double ol_korkeus, double skaala, bool päävalikko) {
  Palkin_mitat m;
  m.Korkeus = std::nearbyint(ol_korkeus * 0.8);
  m.Leveys = std::nearbyint(m.Korkeus * skaala);
  m.Ylä = Jako(ol_korkeus - m.Korkeus, 2) + 75;
  m.Palautteen_leveys = m.Leveys * 1.3425;
  m.Väli = päävalikko ? Jako(ol_leveys - 7 * m.Leveys, 8) : Jako(ol_leveys - 6 * m.Leveys - 1.3425 * m.Leveys, 8);
  return m;
}

void Piirrä_otsikkoteksti(platform::PictureBox& r, double leveys, const QString& teksti) {
  r.setAutoRedraw(true);
  r.setFontName(QStringLiteral("Arial"));
  r.setFontSize(GLOBAL::Näyttötiedot.Leveys_pikseli > 799 ? 18 : 15);
  r.setBackColor(0x800000);
  r.setForeColor(0x80FFFF);
  r.Move(0, 0, leveys, 500);
  // The text is measured here, so the font must already be set and the box already moved to its
  // width. A text 3000 wide in a box of 12000 starts at 4500.
  r.setCurrentX(Jako(r.Width() - r.TextWidth(teksti), 2));
  r.setCurrentY(Jako(500 - r.TextHeight(teksti), 2));
  r.Print(teksti);
}

void Asettele_paneelit(Kehysikkuna& w) {
  const auto& n = GLOBAL::Näyttötiedot;
  w.Move(0, 0, n.Leveys_twip, n.Korkeus_twip);
  // Title bar.
  w.Otsikkorivi.setFontName(QStringLiteral("Arial"));
  w.Otsikkorivi.setFontSize(n.Leveys_pikseli > 799 ? 18 : 15);
  w.Otsikkorivi.setBackColor(0x800000);
  w.Otsikkorivi.setForeColor(0x80FFFF);
  w.Otsikkorivi.Move(0, 0, w.Otsikkorivi.Width(), 0.05 * n.Korkeus_twip);
  Otsikkorivin_korkeus = static_cast<std::int16_t>(std::lround(w.Otsikkorivi.Height()));
  // Toolbar.
  w.OL_Panel.setHeight(0.1 * n.Korkeus_twip);
  w.OL_Tausta.setBorderStyle(1);
  // The top is counted from the height just set: on a screen 10000 high the bar is 1000 high and
  // starts at 9000.
  w.OL_Panel.Move(0, n.Korkeus_twip - w.OL_Panel.Height(), n.Leveys_twip, w.OL_Panel.Height());
  w.OL.Move(75, 75, w.OL_Panel.Width() - 200, w.OL_Panel.Height() - 200);
  w.OL_Tausta.Move(w.OL.Left(), w.OL.Top(), w.OL.Width(), w.OL.Height());
  // With 256 colours or fewer the plain OL and LK are shown instead of the background pictures, at
  // the same place and size.
  const bool värejä = GLOBAL::Värimäärä > 256;
  if (värejä) {
    IMAGES::Kuvakontrolli kohde(w.OL_Tausta);
    IMAGES::Lataa_taustakuva(kohde, MODULE1::Taustakuvan_numero);
  }
  w.OL_Tausta.setVisible(värejä);
  w.OL.setVisible(!värejä);
  // Sentence bar.
  w.LK_Panel.Move(0, w.OL_Panel.Top() - 0.1 * n.Korkeus_twip, n.Leveys_twip, 0.1 * n.Korkeus_twip);
  w.LK.Move(45, 45, w.LK_Panel.Width() - 140, w.LK_Panel.Height() - 140);
  w.LK_tausta.Move(w.LK.Left(), w.LK.Top(), w.LK.Width(), w.LK.Height());
  // Reuses the picture the toolbar has just loaded, so the toolbar part has to come first.
  if (värejä) w.LK_tausta.setPicture(w.OL_Tausta.Picture());
  w.LK_tausta.setVisible(värejä);
  w.LK.setVisible(!värejä);
  const double m = std::nearbyint(w.LK_tausta.Height() * 0.1);
  const double kh = w.LK_tausta.Height() - 2 * m;
  w.LK_Kaiutin.Move(w.LK_tausta.Left() + m, w.LK_tausta.Top() + m, kh * GLOBAL::Painikeskaala, kh);
  w.LK_Kaiutin.setPicture(Apuformi::Apu().Kaiutin(3).Picture());
  // Two buttons and three margins fill the height. At 1000 the margin is 100 and each button 350,
  // so the lower one ends at 900, level with the speaker picture.
  const double nh = Jako(w.LK_tausta.Height() - 3 * m, 2);
  w.LK_Vieras_Nappi.Move(w.LK_Kaiutin.Left() + w.LK_Kaiutin.Width() + m, w.LK_Kaiutin.Top(), 3 * nh, nh);
  w.LK_Vieras_lause.setVisible(GLOBAL::Vieraslause_näkyy != 0);
  IMAGES::Lataa_kuva(w.LK_Vieras_Nappi, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, GLOBAL::Vieraslause_näkyy != 0 ? 117 : 115);
  w.LK_Koti_Nappi.Move(w.LK_Vieras_Nappi.Left(), w.LK_Vieras_Nappi.Top() + nh + m, 3 * nh, nh);
  w.LK_koti_lause.setVisible(GLOBAL::Kotilause_näkyy != 0);
  IMAGES::Lataa_kuva(w.LK_Koti_Nappi, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, GLOBAL::Kotilause_näkyy != 0 ? 117 : 115);
  const double oikea = w.LK_Vieras_Nappi.Left() + w.LK_Vieras_Nappi.Width();
  // The sample has both a dotted capital and a descender, so the size found suits the full height
  // of a line, and both sentences share it.
  const auto koko = Sovita_fonttikoko(QStringLiteral("Äly"), QStringLiteral("Arial"),
                                      static_cast<std::int32_t>(w.LK_tausta.Width() - oikea - 2 * m),
                                      static_cast<std::int32_t>(nh), 8, 48);
  w.LK_Vieras_lause.setFontSize(koko);
  w.LK_Vieras_lause.Move(oikea + m, w.LK_Vieras_Nappi.Top());
  w.LK_koti_lause.setFontSize(koko);
  w.LK_koti_lause.Move(oikea + m, w.LK_Koti_Nappi.Top());
  // Exercise area.
  w.LK_tausta.setBorderStyle(1);
  // Takes what the other bands leave: 5, 10 and 10 per cent are gone, so 7500 of a height of 10000
  // remains.
  w.Paneeli.Move(0, w.Otsikkorivi.Height(), n.Leveys_twip,
                 n.Korkeus_twip - w.Otsikkorivi.Height() - w.LK_Panel.Height() - w.OL_Panel.Height());
}

void Piirrä_otsikkorivi(Kehysikkuna& w, const QString&) {
  w.setCaption(GLOBAL::Ohjelman_nimi);
  // Matches the fixed height that Piirrä_otsikkoteksti gives the title bar, replacing the 5 per
  // cent stored by Asettele_paneelit.
  Otsikkorivin_korkeus = 500;
  const auto t = GLOBAL::Harjoitustila.Tyyppi;
  const auto& tyypit = GLOBAL::Tehtävätyypit;
  // A type outside the table, such as -1, gives an empty name and the title ends in "[]".
  const QString nimi = t >= 0 && t < static_cast<int>(tyypit.size()) ? tyypit[t].Nimi : QString();
  Piirrä_otsikkoteksti(w.Otsikkorivi, GLOBAL::Näyttötiedot.Leveys_twip,
                       Harjoitusotsikon_alku + QStringLiteral(" [") + nimi + QStringLiteral("]"));
}

void Asettele_ohjauspalkki(Kehysikkuna& w) {
  const auto& n = GLOBAL::Näyttötiedot;
  auto& apu = Apuformi::Apu();
  // Hidden while the buttons move and shown again at the end, so the half-finished layout is not
  // seen.
  w.OL_Panel.setVisible(false);
  w.OL_Panel.Move(0, n.Korkeus_twip - 0.1 * n.Korkeus_twip, n.Leveys_twip, 0.1 * n.Korkeus_twip);
  w.OL.Move(45, 45, w.OL_Panel.Width() - 140, w.OL_Panel.Height() - 140);
  w.OL_Tausta.Move(w.OL.Left(), w.OL.Top(), w.OL.Width(), w.OL.Height());
  // Asettele_paneelit loads no background at 256 colours or fewer, so in that case it is still
  // empty and is loaded here.
  if (w.OL_Tausta.Picture().isNull()) {
    IMAGES::Kuvakontrolli kohde(w.OL_Tausta);
    IMAGES::Lataa_taustakuva(kohde, MODULE1::Taustakuvan_numero);
  }
  w.OL_Poistu.setPicture(apu.Poistu.Picture());
  w.OL_Ohje.setPicture(apu.OL_Ohje_Kuva.Picture());
  w.OL_Apua.setPicture(apu.Apuat.Picture());
  w.Play.setPicture(apu.Ääni_Ikoni(2).Picture());
  w.Rec_Stop.setPicture(apu.Ääni_Ikoni(0).Picture());
  const auto ääni = GLOBAL::Äänitila;
  if (mSounds::Ei_toistolaitetta != 0) {
    for (platform::Image* k : {&w.OL_Lausu, &w.Play, &w.Rec_Stop}) k->setVisible(false);
  } else {
    if (ääni == 0) {
      w.OL_Lausu.setPicture(apu.Kaiutin(3).Picture());
      w.OL_Lausu.setVisible(false);
      w.LK_Kaiutin.setVisible(false);
    } else {
      w.OL_Lausu.setPicture(apu.Kaiutin(1).Picture());
      w.OL_Lausu.setVisible(true);
      IMAGES::Lataa_kuva(w.LK_Kaiutin, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 119);
      w.LK_Kaiutin.setVisible(true);
    }
    // Play and record appear together, and only with a recording device present and the sound on.
    const bool nauhoitus = mSounds::Ei_äänityslaitetta == 0 && ääni != 0;
    w.Play.setVisible(nauhoitus);
    w.Rec_Stop.setVisible(nauhoitus);
  }
  // Reads the size of OL, so OL must have been moved first.
  const Palkin_mitat m = Laske_palkki(w.OL.Width(), w.OL.Height(), GLOBAL::Painikeskaala, false);
  const auto paikka = [&](platform::Control& c, double vasen, double leveys) { c.Move(vasen, m.Ylä, leveys, m.Korkeus); };
  paikka(w.OL_Poistu, 75 + m.Väli, m.Leveys);
  paikka(w.OL_Ohje, 75 + 2 * m.Väli + m.Leveys, m.Leveys);
  paikka(w.OL_Apua, 75 + 3 * m.Väli + 2 * m.Leveys, m.Leveys);
  paikka(w.OL_Palaute_Pohja, 75 + 4 * m.Väli + 3 * m.Leveys, m.Palautteen_leveys);
  w.OL_Palaute.Move(75, 0, m.Palautteen_leveys, m.Korkeus);
  const double f = m.Palautteen_leveys;
  // From here on the places are shifted by the feedback's own width f. With a gap of 1031, buttons
  // of 1600 and f = 2148, the feedback starts at 8999 and this button at 12178.
  paikka(w.OL_Lausu, 75 + 5 * m.Väli + 3 * m.Leveys + f, m.Leveys);
  paikka(w.Play, 75 + 6 * m.Väli + 4 * m.Leveys + f, m.Leveys);
  paikka(w.Rec_Stop, 75 + 7 * m.Väli + 5 * m.Leveys + f, m.Leveys);
  // The dictionary button is centred in the feedback's place, here at 8999 + 274 = 9273. The two
  // take turns: Apuformi's clock hides the feedback and shows this button when the animation ends.
  w.OL_Sanakirja.Move(w.OL_Palaute_Pohja.Left() + (f - m.Leveys) / 2, m.Ylä, m.Leveys, m.Korkeus);
  w.OL_Sanakirja.setVisible(true);
  w.OL_Palaute_Pohja.setVisible(false);
  w.OL_Sanakirja.setPicture(apu.Im_sk.Picture());
  if (GLOBAL::Perusasetukset.Apunäyttö == -1) {
    w.OL_Apua.setEnabled(true);
  } else {
    w.OL_Apua.setEnabled(false);
    // Replaces the picture in Apuformi's store itself, so a window that copies Apuat later gets
    // this one too, until Lataa_kuvat runs again.
    IMAGES::Lataa_kuva(apu.Apuat, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 1);
    w.OL_Apua.setPicture(apu.Apuat.Picture());
  }
  w.OL_Panel.setVisible(true);
}

}  // namespace SCREENS

void Kehysikkuna::Asettele_kaistat() {
  Move(0, 0, GLOBAL::Näyttötiedot.Leveys_twip, GLOBAL::Näyttötiedot.Korkeus_twip);
  SCREENS::Asettele_paneelit(*this);
  SCREENS::Asettele_ohjauspalkki(*this);
  SCREENS::Piirrä_otsikkorivi(*this, QString());
  // Asettele_paneelit placed this area under a title bar of 5 per cent, but drawing the title made
  // the bar 500 high, so the area is fitted again between the bar and the sentence bar.
  Paneeli.Move(0, Otsikkorivi.Height(), Width(), LK_Panel.Top() - Otsikkorivi.Height());
}

void Kehysikkuna::Sovita_lausefontti() {
  // The room runs from the sentence's left edge to the width of the background, and one button's
  // height limits the line. Both sentences get the same size, replacing the one set by
  // Asettele_paneelit.
  const std::int16_t koko = MODULE1::Sovita_sanojen_fonttikoko(std::int32_t(std::nearbyint(LK_tausta.Width() - LK_koti_lause.Left())),
                                                              std::int32_t(std::nearbyint(LK_Vieras_Nappi.Height())));
  LK_koti_lause.setFontSize(koko);
  LK_Vieras_lause.setFontSize(koko);
}
