/*
 * Runs an exercise in which a word is played and the learner picks which of two words it was. The
 * rules live in the model Peli: button events and timer ticks are passed to it, and Näytä_tila
 * then copies its colours, captions, enabled flags and timer switches to the controls. Loading
 * starts the model first, because the number of pairs and their words decide how many number
 * buttons are made and how large the answer text can be. An exercise that fails to start is
 * rejected during the load and closed on activation. The dictionary, help page and status line go
 * through services that may be unset.
 */
#include "lindro/listening/window/Frmkummankuulet.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "lindro/button/Näppäimen_ulkoasu.h"
#include "lindro/listening/Kummankuulet_asettelu.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Lähimpään(double x) { return std::nearbyint(x); }

// A caption or colour change redraws the face (`uusi_koko`: the caption's
// size changed); an unchanged face is left as it is.
void Päivitä_pinta(Näppäin& nappi, std::int32_t pinta, std::int32_t teksti, const QString& kuvateksti,
                   bool uusi_koko = false) {
  // The same words in a new size have to be centred again, so a size change counts as a changed
  // caption.
  const bool sama_teksti = nappi.TopText() == kuvateksti && !uusi_koko;
  if (nappi.TopColor() == pinta && nappi.TopTextColor() == teksti && sama_teksti) return;
  nappi.setTopColor(pinta);
  nappi.setTopTextColor(teksti);
  if (!sama_teksti) {
    nappi.setTopText(kuvateksti);
    nappi.settoptextToCenter();
  }
  nappi.RefreshTopPicture();
}

}  // namespace

// The buttons are children of Picture1, so it must be declared before them in the class: members
// are built in declaration order, whatever the order of this list.
Frmkummankuulet::Frmkummankuulet()
    : Lindron_harjoitusikkuna(u"Frmkummankuulet"_s),
      Picture1(*this),
      Kuuntelu_nappi(static_cast<platform::Visual&>(Picture1)),
      Teksti1_nappi(static_cast<platform::Visual&>(Picture1)),
      Teksti2_nappi(static_cast<platform::Visual&>(Picture1)),
      Vihje_Nappi(static_cast<platform::Visual&>(Picture1)),
      Numero_Nappi(static_cast<platform::Visual&>(Picture1)),
      Timer1(*this),
      Timer2(*this),
      Peli([this] {
        // Starts from the default services and replaces the four that need this window or its
        // sounds. The lambdas may hold this because Peli is a member and does not outlive the
        // window.
        Kummankuulet_palvelut p = Kummankuulet_oletuspalvelut();
        p.Lopeta_äänet = [] { Ikkunan_äänet::Lopeta(); };
        p.Soita_ääni = [](std::int16_t leike) { Ikkunan_äänet::Soita_ääni(leike, 1); };
        p.AsetaINFO = [this] { AsetaINFO(); };
        p.Päivitä_pistemittari = Pistemittari();
        return p;
      }()) {
  picCaptionBar.setBackColor(0x8080FF);
  picPalkki.setBackColor(0xC0C0FF);
  Picture1.setName(u"Picture1"_s);
  Picture1.setAutoRedraw(true);
  // The layout combines this box's size with the screen's, which is in twips, so both need the
  // same unit.
  Picture1.setScaleMode(platform::scale::Twips);
  for (auto [nappi, nimi] : {std::pair{&Kuuntelu_nappi, u"Kuuntelu_nappi"_s}, {&Teksti1_nappi, u"Teksti1_nappi"_s},
                             {&Teksti2_nappi, u"Teksti2_nappi"_s}, {&Vihje_Nappi, u"Vihje_Nappi"_s}}) {
    nappi->Kehyskuva().setName(nimi);
  }
  // Number button 1 exists from here on. Sijoita_numeronapit adds and removes the others, once the
  // number of pairs is known.
  Numero_Nappi.Load(1);
  Timer1.setInterval(2000);
  Timer2.setInterval(2000);
  Kytke_tapahtumat();
}

Frmkummankuulet::~Frmkummankuulet() = default;

// Handlers that can change what is shown call the model first and Näytä_tila after it; in the
// other order the controls would show the state before the event.
void Frmkummankuulet::Kytke_tapahtumat() {
  // The buttons raise their mouse events only while enabled.
  Kuuntelu_nappi.MousePressed = [this](int&, int&, float&, float&) { Peli.Kuuntele(); };
  Kuuntelu_nappi.MouseMove = [this](int&, int&, float&, float&) {
    mVxPalkkiKoodi::Näytä_infoteksti(Kuuntelun_ohje, *this);
  };
  for (auto [nappi, n] : {std::pair{&Teksti1_nappi, 1}, {&Teksti2_nappi, 2}}) {
    // The number is copied under its own name, since a structured binding cannot be captured
    // directly before C++20 and a reference would dangle once the loop ends.
    nappi->MousePressed = [this, n = n](int&, int&, float&, float&) {
      Peli.Vastaus_painettu(n);
      Näytä_tila();
    };
    nappi->MouseReleased = [this, n = n](int&, int&, float&, float&) {
      Peli.Vastaus_vapautettu(n);
      Näytä_tila();
    };
    // A pointer is captured because the button is a member and outlives the loop. Its caption is
    // read when the pointer enters, so the hint names the word of the current pair.
    const Näppäin* kohde = nappi;
    nappi->MouseEnter = [this, kohde] { Vastauksen_vihje(*kohde); };
  }
  Numero_Nappi.MousePressed = [this](int k) { Peli.Numeronappi_painettu(k); };
  Numero_Nappi.MouseReleased = [this](int k) {
    Peli.Numeronappi_vapautettu(k);
    Näytä_tila();
  };
  Numero_Nappi.MouseEnter = [this](int k) {
    mVxPalkkiKoodi::Näytä_infoteksti(Numeron_ohje + QString::number(k), *this);
  };
  // Over the background the pointer is no longer on a button, so the status line is put back after
  // a button's hint.
  Picture1.MouseMove = [this](int b, int s, float x, float y) {
    AsetaINFO();
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
    mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, b, s, x, y);
  };
  // The model decides whether the timer goes on: the tick may change Timer1_käy, and Näytä_tila
  // then switches the timer to match. Timer2 works the same way.
  Timer1.Timer = [this] {
    Peli.Timer1_tikki();
    Näytä_tila();
  };
  Timer2.Timer = [this] {
    Peli.Timer2_tikki();
    Näytä_tila();
  };
}

// Vastauksen_ohje ends with an opening quote mark, so the caption and the closing mark complete
// it: a button showing tala ends the hint with 'tala'.
void Frmkummankuulet::Vastauksen_vihje(const Näppäin& nappi) {
  mVxPalkkiKoodi::Näytä_infoteksti(Vastauksen_ohje + nappi.TopText() + u"'"_s, *this);
}

// The order of the steps matters: the model supplies the pairs, the answer buttons get their size,
// the font is fitted to that size, the number buttons go below them, and Näytä_tila fills in the
// rest.
void Frmkummankuulet::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(u"Avataan harjoitus..."_s, u"Odota hetki..."_s, -1, -1, u"-1"_s);
  makeFullScreen();
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  Sijoita_työalue(Picture1);
  odotus.Vaihda(20, u"-1"_s);
  Näytön_ohje_näytetty = false;
  // Without a started exercise there are no pairs to lay out. The window is only marked as
  // rejected here, and Form_Activate does the closing.
  if (!Peli.Aloita()) {
    Hylkää_harjoitus();
    return;
  }
  odotus.Vaihda(40, u"-1"_s);
  Sijoita_näppäimet();
  Kuuntelun_ohje = u"#c100Kuuntele#c000 oikea ratkaisu"_s;
  Numeron_ohje = u"#c100Siirry#c000 harjoituskohtaan #p100"_s;
  Vastauksen_ohje = u"#c100Valitse#c000 vaihtoehto #p100'"_s;
  odotus.Vaihda(60, u"-1"_s);
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  Tekstikoko = Laske_fonttikoko();
  odotus.Vaihda(80, u"-1"_s);
  Sijoita_numeronapit();
  Näytä_tila();
  odotus.Vaihda(100, u"-1"_s);
  odotus.Sulje(1);
}

// Activation comes back each time the window regains focus, so the flag keeps the background
// tiling and the instructions to the first time after a load. The check for a rejected exercise
// comes before it.
void Frmkummankuulet::Form_Activate() {
  if (Sulje_hylätty()) return;
  if (Näytön_ohje_näytetty) return;
  mKuvaKäsittely::Laatoita_tausta(Picture1, 64);
  mVxPalkkiKutsut::Näytä_näytön_ohje();
  Näytön_ohje_näytetty = true;
}

void Frmkummankuulet::Form_Resize() {
  // A minimised window has no useful size to lay the bars and the work area out in.
  if (WindowState() == platform::windowstate::Minimized) return;
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  Sijoita_työalue(Picture1);
  PalkkiTila().Harjoitus();
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
}

// Stops the timers so that no tick reaches the model while the window is going away.
void Frmkummankuulet::Form_Unload(int&) {
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
}


// Everything is scaled from the box's height H and the screen's width W. With H = 8000 and W =
// 12000 the gap u is 100, the listening button is 3000 wide and about 943 high at left 4500, and
// the answer buttons are 2100 x 1400 at left 800 and 8700. The left margin comes from H and the
// right one from W, which is why they differ.
void Frmkummankuulet::Sijoita_näppäimet() {
  const double H = Picture1.Height(), W = platform::Screen::Width();
  const double u = Lähimpään(H / 80);
  const double kuuntelu_leveys = W / 4, kuuntelu_korkeus = H / 7 - 2 * u;
  Kuuntelu_nappi.Move(W / 2 - kuuntelu_leveys / 2, 3 * u, kuuntelu_leveys, kuuntelu_korkeus);
  const double korkeus = H / 5 - 2 * u, leveys = 1.5 * korkeus;
  Teksti1_nappi.Move(H / 10, 2 * H / 7 + u, leveys, korkeus);
  Teksti2_nappi.Move(W - W / 10 - leveys, 2 * H / 7 + u, leveys, korkeus);
  Vihje_Nappi.Move(W / 2 - kuuntelu_leveys / 2, H / 7 + 3 * u, kuuntelu_leveys, kuuntelu_korkeus);
  Vihje_Nappi.setVisible(false);
  Vihje_Nappi.RefreshTopPicture();
  Kuuntelu_nappi.setFrameColor(0xFF0000);
  Kuuntelu_nappi.setToolTipTeksti(u"Kuuntele sana"_s);
  for (Näppäin* nappi : {&Teksti1_nappi, &Teksti2_nappi}) {
    nappi->setFrameColor(0xFF);
    nappi->setToolTipTeksti(mViestit::Hae_viesti(301));
  }
  for (Näppäin* nappi : {&Kuuntelu_nappi, &Teksti1_nappi, &Teksti2_nappi}) {
    nappi->setFrameStyle(1);
    // The listening button's caption is fixed. The answer buttons start empty and get their words
    // from the model in Näytä_tila.
    Näppäimen_ulkoasu::Aseta_kuvapinta(*nappi, 2, nappi == &Kuuntelu_nappi ? u"Kuuntele"_s : QString(), 2, 100);
  }
}

// Finds the widest word of all the pairs, measured in Picture1's font, and returns the size at
// which it fits the first answer button. Both answer buttons are equally large, so one size serves
// both and the text does not change size from pair to pair.
int Frmkummankuulet::Laske_fonttikoko() {
  QString levein;
  // Starts below zero so that the first word is taken even if its width is 0.
  double leveys = -1;
  for (int k = 1; k <= Peli.Pareja(); ++k) {
    // Pairs are numbered from 1, so the loop never reads element 0.
    const SanapariTietue& p = mKummankuulet::Sanaparit[static_cast<std::size_t>(k)];
    for (const QString& sana : {p.Sana1, p.Sana2}) {
      const double l = Picture1.TextWidth(sana);
      if (l > leveys) {
        leveys = l;
        levein = sana;
      }
    }
  }
  return Teksti1_nappi.TopTextFontMax(levein, 2, 100);
}

void Frmkummankuulet::Sijoita_numeronapit() {
  const int n = Peli.Pareja();
  // Removes the extra buttons from the top down and makes them anew, keeping button 1: going from
  // five pairs to three unloads 5, 4, 3 and 2, then loads 2 and 3.
  for (int k = Numero_Nappi.UBound(); k > 1; --k) Numero_Nappi.Unload(k);
  for (int k = 2; k <= n; ++k) Numero_Nappi.Load(k);
  // The last value is the lower edge of the answer buttons, so the grid can be kept clear of them.
  const Numeroruudukko ruudukko = Laske_numeroruudukko(
      {n, platform::Screen::Width(), platform::Screen::Height(), Picture1.Width(), Picture1.Height(),
       Palkkimitat::Palkin_korkeus * platform::Screen::TwipsPerPixelY(), Teksti1_nappi.Top() + Teksti1_nappi.Height()});
  // One size for every number, fitted to the first button's caption.
  std::int16_t koko = 0;
  for (int k = 1; k <= n; ++k) {
    Näppäin& nappi = Numero_Nappi(k);
    // Places count from 0 and buttons from 1, so button 1 takes Paikat[0].
    const QPoint paikka = ruudukko.Paikat[static_cast<std::size_t>(k - 1)];
    nappi.Move(paikka.x(), paikka.y(), ruudukko.Koko, ruudukko.Koko);
    nappi.setFrameWidth(100);
    nappi.setFrameColor(0x80FF);
    nappi.setFrameRounding(100);
    nappi.setTopColor(Kummankuulet_värit::Sininen);
    nappi.setTopTextColor(Kummankuulet_värit::Valkoinen);
    nappi.setToolTipTeksti(u"Siirry tehtäväkohtaan"_s);
    koko = Näppäimen_ulkoasu::Aseta_kuvapinta(nappi, 2, QString::number(k), 8, 60, false, koko);
    nappi.setVisible(true);
  }
}

// Brings the controls in line with the model and may be called after any event: faces are redrawn
// only where something differs, so repeated calls do not make them flicker.
void Frmkummankuulet::Näytä_tila() {
  for (int k = 1; k <= Peli.Pareja() && Numero_Nappi.exists(k); ++k) {
    const Numeronapin_ulkoasu& ulkoasu = Peli.Numeronapit[static_cast<std::size_t>(k)];
    Näppäin& nappi = Numero_Nappi(k);
    // The button's own caption is passed back, so only a colour change can cause a redraw here.
    Päivitä_pinta(nappi, ulkoasu.Pinta, ulkoasu.Numero, nappi.TopText());
    nappi.setEnabled(Peli.Numeronapit_käytössä);
  }
  for (auto [nappi, n] : {std::pair{&Teksti1_nappi, 1}, {&Teksti2_nappi, 2}}) {
    const Vastausnappi& v = Peli.Vastausnapit[static_cast<std::size_t>(n)];
    // Falls back to 12 when no usable size was found.
    const std::int16_t koko = static_cast<std::int16_t>(Tekstikoko > 0 ? Tekstikoko : 12);
    const bool uusi_koko = nappi->TopTextFontSize() != koko;
    // The size is set before the face is updated, so the centring in Päivitä_pinta works with the
    // new size.
    if (uusi_koko) nappi->setTopTextFontSize(koko);
    Päivitä_pinta(*nappi, nappi->TopColor(), v.Tekstiväri, v.Kuvateksti, uusi_koko);
    nappi->setEnabled(v.Käytössä);
  }
  Kuuntelu_nappi.setEnabled(Peli.Kuuntelu_käytössä);
  // The timer is touched only when its state differs from the model's, so a repaint in the middle
  // of a wait leaves a running timer alone.
  if (Timer1.Enabled() != Peli.Timer1_käy) Timer1.setEnabled(Peli.Timer1_käy);
  if (Timer2.Enabled() != Peli.Timer2_käy) Timer2.setEnabled(Peli.Timer2_käy);
}

// Right and wrong counts come from mKummankuulet, not from the controls, so the row can be rebuilt
// at any time. With no service set, nothing is shown.
void Frmkummankuulet::AsetaINFO() {
  if (!palvelut::Muodosta_tilarivi) return;
  const mYhdistely::Tilarivin_arvot a = mYhdistely::Tilarivi(mHarjoitukset::Nykyinen_harjoitus, mKummankuulet::Oikeita,
                                                             mKummankuulet::Vääriä, mHarjoitukset::Nykyinen_otsikko);
  palvelut::Muodosta_tilarivi(*this, a.Tulos, a.Paras_tulos, a.Oikein, a.Väärin, a.Aihe);
}

void Frmkummankuulet::ppSanakirja() {
  if (palvelut::Avaa_sanakirja) palvelut::Avaa_sanakirja(QString(), 2, 0, QString(), QString());
  // The model is told even when no dictionary service is set.
  Peli.Sanakirja_näytetty();
}

void Frmkummankuulet::ppApunäyttö() {
  const SanapariTietue& pari = Peli.Pari();
  Apusivun_tiedot apu;
  apu.Ratkaisu = pari.Sana1;
  apu.Ratkaisun_ääni = pari.Ääni1;
  apu.Suomennos = pari.Suomennos1 + u"\r\n"_s;
  // toShort gives 0 when the text is not a number or does not fit, so such a pair gets picture
  // number 0.
  apu.Kuvanumero = static_cast<std::int16_t>(pari.Numero1.toShort());
  apu.Lisävihje2 = pari.Lisäteksti;
  // The lists hold one empty entry instead of none, with one flag to match the single choice.
  apu.Ratkaisut = QStringList{QString()};
  apu.Vaihtoehdot = QStringList{QString()};
  apu.Vaihtoehtojen_liput = {0};
  if (palvelut::Näytä_apusivu) palvelut::Näytä_apusivu(apu);
  Peli.Apusivu_näytetty();
}

void Frmkummankuulet::ppKuuntelu() { Peli.Kuuntele(); }

// The timers stop first, so that no tick advances the model while the exercise is being ended.
void Frmkummankuulet::ppPalaa() {
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
  Päätä_harjoitus();
}

