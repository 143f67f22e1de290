// The comprehension window: design, load, activation, keys, the reading
// text and its scroll bar, the player, painting and the toolbar.
#include "lindro/listening/window/FrmYmmärtäminen.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "lindro/dialogue/Lindron_pisteet.h"
#include "lindro/button/Näppäimen_ulkoasu.h"
#include "lindro/course/Kurssitiedostot.h"
#include "lindro/listening/Ymmärtämisen_soitin.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/richtext/storedtext.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace palvelut = Harjoitusikkunan_palvelut;
namespace V = Ymmärtämisvärit;

namespace {

constexpr int Enter = 13;
// Under the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
double Pyöristä(double x) { return std::nearbyint(x); }

QString Info(std::int32_t viesti) { return mYleinen::Muotoilukoodi(99, 0) + mViestit::Hae_viesti(viesti); }

}  // namespace

FrmYmmärtäminen::FrmYmmärtäminen()
    : Lindron_harjoitusikkuna(u"FrmYmmärtäminen"_s),
      Picture1(*this),
      Piirroskuva(platform::asContainer(Picture1)),
      Kysymys(Picture1),
      Vaihtoehto(Picture1),
      NumeroNappi(static_cast<platform::Visual&>(Picture1)),
      Kuuntelu_Näppäin(static_cast<platform::Visual&>(Picture1)),
      mci_slider(Picture1),
      frameSoitinNapit(Picture1),
      Teksti(Picture1),
      TX_Scrolli(Picture1),
      mci_timer(*this),
      TimerUusiTehtävä(*this),
      Peli([this] {
        // The default services with two replaced by the window's own. The model only stores them
        // while it is constructed, so AsetaINFO is not called before the window is complete.
        Ymmärtämisen_palvelut p = Ymmärtämisen_oletuspalvelut();
        p.AsetaINFO = [this] { AsetaINFO(); };
        p.Päivitä_pistemittari = Pistemittari();
        return p;
      }()) {
  Picture1.setName(u"Picture1"_s);
  Picture1.setAutoRedraw(true);
  Picture1.setScaleMode(platform::scale::Twips);
  Piirroskuva.setScaleMode(platform::scale::Twips);
  Kysymys.setBackStyle(1);
  Kysymys.setBackColor(V::Valittu);
  Kysymys.setWordWrap(true);
  Kysymys.setFont({u"Arial"_s, 10, true});
  // Label 0 is the pattern for the choices; Luo_vaihtoehdot adds the others below it once the
  // questions are known.
  platform::Label& v0 = Vaihtoehto.Add(0);
  v0.setBackStyle(1);
  v0.setWordWrap(true);
  v0.setFont({u"Arial"_s, 10, true});
  NumeroNappi.Load(1);
  Kuuntelu_Näppäin.Load(0);
  TX_Scrolli.setVisible(false);
  mci_timer.setInterval(500);
  mci_timer.setEnabled(false);
  // The length of the pause after a checked answer. Näytä_tila switches this timer on and off to
  // follow Peli.Ajastin_käy.
  TimerUusiTehtävä.setInterval(1500);
  TimerUusiTehtävä.setEnabled(false);
  Teksti.setEditMode(1);
  // Connected last, so the settings above cannot run a handler.
  Kytke_tapahtumat();
}

FrmYmmärtäminen::~FrmYmmärtäminen() = default;

// Input goes to Peli first and Näytä_tila then copies the new state to the controls; the handlers
// do not colour labels or buttons themselves. Napsautusalue remembers the last click, 1 for the
// question side and 2 for the reading text, and ppSanakirja uses it to decide whether a word goes
// along to the dictionary.
void FrmYmmärtäminen::Kytke_tapahtumat() {
  Vaihtoehto.Click = [this](int i) {
    Napsautusalue = 1;
    Peli.Valitse(i);
    Näytä_tila();
    AsetaINFO();
  };
  Vaihtoehto.DblClick = [this](int i) {
    Peli.Kaksoisnapsautus(i);
    Näytä_tila();
  };
  Vaihtoehto.MouseMove = [this](int, int, int, float, float) { Näytä_vihje(365); };
  Kysymys.MouseDown = [this](int, int, float, float) { Napsautusalue = 1; };
  NumeroNappi.MouseReleased = [this](int k) {
    Peli.Numeronappi(k);
    Näytä_tila();
    AsetaINFO();
  };
  NumeroNappi.MouseMove = [this](int) { Näytä_vihje(363); };
  Kuuntelu_Näppäin.Click = [this](int i) {
    // Button 0 plays and button 2 stops; index 1 is the hidden button made in Luo_soitinnapit and
    // does nothing.
    if (i == 0) Aloita_soitto();
    if (i == 2) Ikkunan_äänet::Lopeta();
  };
  Kuuntelu_Näppäin.MouseMove = [this](int i) {
    if (i == 0 || i == 2) Näytä_vihje(i == 0 ? 375 : 377);
    else mVxPalkkiKoodi::Näytä_infoteksti(QString(), *this);
  };
  mci_slider.Click = [this] { Picture1.SetFocus(); };
  mci_slider.MouseMove = [this](int, int, float, float) { Näytä_vihje(379); };
  mci_timer.Timer = [this] { mci_timer_Timer(); };
  TimerUusiTehtävä.Timer = [this] {
    Peli.Ajastimen_tikki();
    Näytä_tila();
  };
  Teksti.MouseDown = [this](int, int, float X, float Y) {
    Napsautusalue = 2;
    std::int32_t kohta = Teksti.CharacterAt(X, Y);
    // A click that hits no character keeps the word picked earlier.
    if (kohta == -1) return;
    kohta += 1;  // the word routine counts from 1
    Valittu_sana = basAukko::Poimi_sana_kohdasta(Teksti.document().Text(), kohta);
  };
  // Text to bar. The bar counts in hundreds of the text's scroll units, so position 12340 sets the
  // bar to 123. Past the bar's end both are pulled back to it: with a maximum of 300, position
  // 30500 becomes 30000. Vieritys_päivittyy is set meanwhile, because moving the bar or the text
  // would otherwise start these two handlers calling each other.
  Teksti.VScroll = [this] {
    if (Vieritys_päivittyy) return;
    Vieritys_päivittyy = true;
    const double kohta = Teksti.ScrollPosition() / 100;
    if (kohta >= TX_Scrolli.Max()) {
      TX_Scrolli.setValue(TX_Scrolli.Max());
      Teksti.setScrollPosition(TX_Scrolli.Max() * 100.0);
    } else {
      TX_Scrolli.setValue(static_cast<int>(Pyöristä(kohta)));
    }
    Vieritys_päivittyy = false;
  };
  // Bar to text, under the same flag. With the bar at 120 the target is 12000: a text at 11800
  // stays, one at 11700 is moved.
  TX_Scrolli.Change = [this] {
    if (Vieritys_päivittyy) return;
    if (!Teksti.Visible()) {
      TX_Scrolli.setVisible(false);
      // The flag is needed here too, since setting the value can raise Change again.
      Vieritys_päivittyy = true;
      TX_Scrolli.setValue(0);
      Vieritys_päivittyy = false;
      return;
    }
    // Small steps within a line and a half leave the text where it is.
    if (std::abs(Teksti.ScrollPosition() - TX_Scrolli.Value() * 100.0) >= 251) {
      Vieritys_päivittyy = true;
      Teksti.setScrollPosition(TX_Scrolli.Value() * 100.0);
      Vieritys_päivittyy = false;
    }
  };
  // Dragging is treated like a finished change, so the text follows the thumb.
  TX_Scrolli.Scroll = [this] { TX_Scrolli.Change(); };
  TX_Scrolli.GotFocus = [this] {
    if (Teksti.Visible()) Teksti.SetFocus();
  };
  Picture1.MouseMove = [this](int b, int s, float x, float y) {
    // Forgets the last hint, so that returning to the same control shows it again; Näytä_vihje
    // skips a number equal to this one.
    Näytetty_vihje = 0;
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
    mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, b, s, x, y);
  };
}

// Loads the exercise in an order the later steps depend on. Peli.Aloita comes first because the
// number of labels and buttons comes from the questions. The layout then goes from control to
// control: the question lines up with the picture, the choices with the question, and the number
// and player buttons with the choices or the text. The font is fitted after the labels have their
// size, and Näytä_tila fills in the content last.
void FrmYmmärtäminen::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(u"Avataan harjoitus..."_s, u"Odota hetki..."_s, -1, -1, u"-1"_s);
  makeFullScreen();
  Napsautusalue = 1;
  Marginaali = static_cast<std::int16_t>(Pyöristä(platform::Screen::Height() / 80));
  Vieritys_päivittyy = false;
  odotus.Vaihda(20, u"-1"_s);
  Näytön_ohje_näytetty = false;
  // Without questions the window is not laid out. Form_Activate then asks Sulje_hylätty first and
  // goes no further when that returns true.
  if (!Peli.Aloita()) {
    Hylkää_harjoitus();
    return;
  }
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  Sijoita_työalue(Picture1);
  Alusta_teksti_ja_ääni();
  Sijoita_kuva();
  Sijoita_kysymys();
  Luo_vaihtoehdot();
  Luo_numeronapit();
  Luo_soitinnapit();
  Fonttikoko = Laske_fonttikoko();
  Kysymys.setFontSize(Fonttikoko);
  Vaihtoehto.forEach([this](int, platform::Label& l) { l.setFontSize(Fonttikoko); });
  odotus.Vaihda(40, u"-1"_s);
  const QString kuva = mKuvaPaketti::Hae_harjoituksen_kuvanimi();
  if (!kuva.isEmpty()) {
    Kuvaruutukohde kohde(Piirroskuva);
    mKuvaPaketti::Lataa_kuva_paketista(kohde, mMain::Paketit.TJ, 0, kuva + u".jpg"_s, 1);
  } else {
    Piirroskuva.setPicture(QImage());
  }
  Näytä_tila();
  AsetaINFO();
  const std::function<void(float, float)> mittari = Pistemittari();
  // Drawn here for task 1, because the model's first showing leaves the meter out.
  Lindron_pisteet::Päivitä_mittari(mittari, 1);
  odotus.Vaihda(100, u"-1"_s);
  odotus.Sulje(1);
}

void FrmYmmärtäminen::Form_Activate() {
  if (Sulje_hylätty()) return;
  // The flag is cleared in Form_Load, so the screen help comes at the first activation and not
  // each time the window regains focus.
  if (!Näytön_ohje_näytetty) {
    mVxPalkkiKutsut::Näytä_näytön_ohje();
    Näytön_ohje_näytetty = true;
  }
  Picture1.SetFocus();
}


void FrmYmmärtäminen::Form_Resize() {
  if (WindowState() == platform::windowstate::Minimized) return;
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  Sijoita_työalue(Picture1);
  // The background is tiled before the frame is drawn, or it would cover the frame.
  mKuvaKäsittely::Laatoita_tausta(Picture1, 22);
  if (mHarjoitukset::Nykyinen_alityyppi == 1 && Teksti.Visible()) {
    // The page's frame round the text control.
    const double reuna = Pyöristä(0.02 * platform::Screen::Width());
    const double tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
    Picture1.Line(Teksti.Left() - reuna, Teksti.Top() - ty, Teksti.Left() + Teksti.Width() + tx,
                  Teksti.Top() + Teksti.Height() + 2 * ty, Teksti.BackColor(), 2);
    Picture1.Line(Teksti.Left() - reuna, Teksti.Top() - ty, Teksti.Left() + Teksti.Width() + tx,
                  Teksti.Top() + Teksti.Height() + 2 * ty, 0, 1);
  }
  PalkkiTila().Harjoitus();
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
}

void FrmYmmärtäminen::Form_Unload(int&) {
  // Sound and timers stop together, so that no tick works on a window being closed.
  Ikkunan_äänet::Lopeta();
  mci_timer.setEnabled(false);
  TimerUusiTehtävä.setEnabled(false);
}

void FrmYmmärtäminen::Form_KeyDown(int& KeyCode, int) {
  // The window sees every key first; the controls route none again.
  if (TimerUusiTehtävä.Enabled()) return;
  Peli.Käsittele_näppäin(KeyCode);
  Näytä_tila();
}

void FrmYmmärtäminen::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != Enter || TimerUusiTehtävä.Enabled()) return;
  // Does nothing when no choice is selected, so Enter alone is never counted as a wrong answer.
  Peli.Tarkista_valinta();
  Näytä_tila();
}

// --- Layout -------------------------------------------------------------------

void FrmYmmärtäminen::Alusta_teksti_ja_ääni() {
  const double m = Marginaali, W = platform::Screen::Width(), Pw = Picture1.Width(), Ph = Picture1.Height();
  // Subtype 1 has a reading text on the right half. The text gives up the width of the bar and the
  // 0.02 W it is shifted by, so the bar's right edge lands one margin inside the picture area: Pw
  // / 2 + m + 0.02 W, plus the text's width, plus 255, is Pw - m. The other subtypes only hide the
  // text control.
  if (mHarjoitukset::Nykyinen_alityyppi == 1) {
    const double palkki = 255;
    Teksti.Move(Pw / 2 + m + 0.02 * W, m, std::max(0.0, Pw / 2 - 2 * m - palkki - 0.02 * W),
                std::max(0.0, Ph - 2 * m - Ph / 15));
    TX_Scrolli.Move(Teksti.Left() + Teksti.Width(), m, palkki, Teksti.Height());
    TX_Scrolli.setValue(0);
    TX_Scrolli.setVisible(true);
    // The exercise number is padded to three digits, so exercise 38 looks for a file whose name
    // ends in 038.sal.
    const QString polku = mAsetukset::Kansiot.Tehtavat + mAsetukset::Tuotevakiot.Kielitunnus +
                          platform::vb::Format(mHarjoitukset::Nykyinen_harjoitus, "000") + u".sal"_s;
    const std::optional<QString> teksti = platform::decipherFile(polku);
    // When no text comes back, the control is hidden and the exercise goes on without it.
    if (!teksti) {
      Teksti.setVisible(false);
    } else {
      Teksti.document().setPageLayout({12038.4, 17107.2, 1152, 576, 576, 576});
      // Lowers the zoom one step at a time until the page width fits the control, but not below
      // 10. For a control 6000 wide, 50 gives 6019 and is too much, while 49 gives 5899 and is
      // kept.
      int zoom = Teksti.Zoom();
      while (zoom > 10 && Pyöristä(12038.4 * zoom / 100) > Teksti.Width()) --zoom;
      Teksti.setZoom(zoom);
      platform::RichDocument& d = Teksti.document();
      QString virhe;
      // Text in the stored format is loaded as such; anything else, or a load that fails, is shown
      // as plain text.
      if (!platform::storedtext::isStoredText(*teksti) || !platform::storedtext::load(d, *teksti, {}, &virhe))
        d.setText(*teksti);
      d.formatText(0, d.length(), {.fontSize = 22.0});
      // Puts an empty line at the top, unless the text already begins with one.
      if (!d.Text().startsWith(u'\n')) {
        d.setSelStart(0);
        d.setSelLength(0);
        d.setSelText(u"\n"_s);
      }
      Teksti.setVisible(true);
    }
    // Must follow the loading and the zoom, as both affect how far the text can scroll.
    PäivitäScrollipalkki();
    Vieritys_päivittyy = true;
    TX_Scrolli.setValue(static_cast<int>(Pyöristä(Teksti.ScrollPosition() / 100)));
    Vieritys_päivittyy = false;
  } else {
    Teksti.setVisible(false);
  }
  Leiketietue = Ymmärtämisen_soitin::Hae_leiketietueen_numero(mHarjoitukset::Nykyinen_harjoitus);
  mHarjoitukset::Lue_tht_tietue(Leiketietue);
  const auto& virkkeet = mHarjoitukset::Aukkotehtävä.Rakenne.Virkkeet;
  // One slider step stands for one clip range, so the maximum is the highest range index. A record
  // without dimensioned ranges leaves the maximum as it was.
  if (virkkeet.Mitoitettu) mci_slider.setMax(std::max(0, virkkeet.Yläraja()));
  // This call also opens the sound file, so it is needed even apart from the slider; when opening
  // fails the slider stays hidden.
  mci_slider.setVisible(Ymmärtämisen_soitin::Palvelut.Avaa_tekstitiedosto());
}

void FrmYmmärtäminen::PäivitäScrollipalkki() {
  const int r = static_cast<int>(Pyöristä(Teksti.maxScrollPosition() / 100));
  // A text that fits without scrolling gives 0 and leaves the bar's range as it is.
  if (r > 0 && r != TX_Scrolli.Max()) {
    TX_Scrolli.setMax(r);
    TX_Scrolli.setSmallChange(10);
    TX_Scrolli.setLargeChange(100);
  }
}

void FrmYmmärtäminen::Sijoita_kuva() {
  const double m = Marginaali, Pw = Picture1.Width(), Ph = Picture1.Height();
  // With a reading text the picture takes the upper left quarter; without one it takes the right
  // half, leaving a fifteenth of the height free at the bottom.
  if (mHarjoitukset::Nykyinen_alityyppi == 1)
    Piirroskuva.Move(m, m, Pw / 2 - 2 * m, Ph / 2 - 2 * m);
  else
    Piirroskuva.Move(Pw / 2 + m, m, Pw / 2 - 2 * m, Ph - 2 * m - Ph / 15);
}

void FrmYmmärtäminen::Sijoita_kysymys() {
  const double m = Marginaali;
  // Reads the picture's position, so Sijoita_kuva has to run first. Without a reading text the
  // question starts at the top of the left half.
  const double ylä = mHarjoitukset::Nykyinen_alityyppi == 1 ? Piirroskuva.Top() + Piirroskuva.Height() + m : m;
  Kysymys.Move(m, ylä, Piirroskuva.Width(), platform::Screen::Height() / 25);
}

void FrmYmmärtäminen::Luo_vaihtoehdot() {
  const double m = Marginaali;
  platform::Label& v0 = Vaihtoehto(0);
  v0.Move(3 * m, Kysymys.Top() + Kysymys.Height() + m, Kysymys.Width() - 4 * m, Kysymys.Height());
  v0.setToolTipText(mViestit::Hae_viesti(364));
  // Removes labels of an earlier layout from the highest index down, keeping label 0 as the
  // pattern for position and size.
  for (int i = Vaihtoehto.UBound(); i > 0; --i) Vaihtoehto.Unload(i);
  // The end is inclusive because Vaihtoehtokenttiä is the highest index, not a count.
  for (int i = 1; i <= Peli.Vaihtoehtokenttiä; ++i) {
    platform::Label& l = Vaihtoehto.Load(i);
    const platform::Label& edellinen = Vaihtoehto(i - 1);
    l.Move(v0.Left(), edellinen.Top() + edellinen.Height() + m, v0.Width(), v0.Height());
  }
}

void FrmYmmärtäminen::Luo_numeronapit() {
  const double m = Marginaali, Pw = Picture1.Width(), Ph = Picture1.Height();
  const int n = Peli.Tehtäviä();
  const platform::Label& v0 = Vaihtoehto(0);
  double y = 0;
  if (mHarjoitukset::Nykyinen_alityyppi == 1) {
    const int ensimmäisen = static_cast<int>(mKummankuulet::Kysymykset[0].Vaihtoehdot.size()) - 1;
    y = Vaihtoehto(ensimmäisen).Top() + v0.Height() + 3 * m;
  } else {
    const platform::Label& viimeinen = Vaihtoehto(Vaihtoehto.UBound());
    y = viimeinen.Top() + viimeinen.Height() + Pw / 30 + 6 * m;
  }
  // Six buttons to a row, rounded up: 13 tasks need (13 + 5) / 6 = 3 rows.
  const int rivit = (n + 5) / 6;
  // The side is the smaller of what the width allows for six buttons and what the remaining height
  // allows for the rows. It is kept at 1 or more, so a cramped window cannot give a negative size.
  const double s =
      std::max(1.0, std::min(Pyöristä((v0.Width() - 7 * m) / 6), Pyöristä((Ph - y - 2 * m * rivit) / rivit)));
  for (int k = NumeroNappi.UBound(); k > 1; --k) NumeroNappi.Unload(k);
  double x = m;
  for (int k = 1; k <= n; ++k) {
    Näppäin& nappi = NumeroNappi.Load(k);
    nappi.Move(x, y, s, s);
    nappi.setFrameWidth(0);
    nappi.setFrameColor(0xC0C0C0);
    nappi.setFrameRounding(100);
    // The buttons start with the look of an unsolved task; Näytä_tila later repaints those whose
    // colours differ.
    const Tehtävänappi avoin{};  // the open look
    nappi.setTopColor(avoin.Pinta);
    nappi.setTopTextColor(avoin.Teksti);
    nappi.setToolTipTeksti(mViestit::Hae_viesti(362));
    Näppäimen_ulkoasu::Aseta_kuvapinta(nappi, 1, QString::number(k), 8, 60, false);
    nappi.setVisible(true);
    // The step is the same for the first button as for the others, m + s + 2m. With m = 150 and s
    // = 500 the buttons stand at 150, 950 and 1750, and after the sixth the row begins again at
    // 150.
    if (k == 1) {
      x = s + 3 * m;
    } else if (k % 6 != 0) {
      x += s + 2 * m;
    } else {
      y += s + 2 * m;
      x = m;
    }
  }
}

void FrmYmmärtäminen::Luo_soitinnapit() {
  const double m = Marginaali, W = platform::Screen::Width(), koko = Picture1.Width() / 30;
  Näppäin& soita = Kuuntelu_Näppäin(0);
  if (mHarjoitukset::Nykyinen_alityyppi == 1) {
    soita.Move(Teksti.Left() - 0.02 * W, Teksti.Top() + Teksti.Height() + m, koko, koko);
  } else {
    const platform::Label& viimeinen = Vaihtoehto(Vaihtoehto.UBound());
    soita.Move(viimeinen.Left(), viimeinen.Top() + viimeinen.Height() + 3 * m, koko, koko);
  }
  const QString paketti = mAsetukset::Kansiot.Kuvat + u"muu.kiz"_s;
  soita.setFrameWidth(0);
  soita.setToolTipTeksti(mViestit::Hae_viesti(374));
  Näppäimen_ulkoasu::Aseta_nimetty_kuva(soita, paketti, u"play.jpg"_s);
  // Takes up index 1 and stays hidden, so that stop keeps index 2, which the click and hint
  // handlers test for.
  Näppäin& piilossa = Kuuntelu_Näppäin.Load(1);
  piilossa.Move(soita.Left(), soita.Top(), koko, koko);
  piilossa.setVisible(false);
  Näppäin& pysäytä = Kuuntelu_Näppäin.Load(2);
  pysäytä.Move(soita.Left() + koko + m / 2, soita.Top(), koko, koko);
  pysäytä.setFrameWidth(0);
  pysäytä.setToolTipTeksti(mViestit::Hae_viesti(376));
  Näppäimen_ulkoasu::Aseta_nimetty_kuva(pysäytä, paketti, u"stop.jpg"_s);
  pysäytä.setVisible(true);
  // The slider fills the space from the stop button to the right edge of the scroll bar or,
  // without a reading text, of the choices. The width is held at 0 when nothing is left.
  const double oikea = mHarjoitukset::Nykyinen_alityyppi == 1 ? TX_Scrolli.Left() + TX_Scrolli.Width()
                                                               : Vaihtoehto(0).Left() + Vaihtoehto(0).Width();
  const double vasen = pysäytä.Left() + pysäytä.Width() + m / 2;
  mci_slider.Move(vasen, pysäytä.Top(), std::max(0.0, oikea - vasen), pysäytä.Height());
  mci_slider.setToolTipText(mViestit::Hae_viesti(378));
  frameSoitinNapit.Move(soita.Left(), soita.Top() - 0.004 * W, mci_slider.Width() + 2 * koko + 0.008 * W + m,
                        koko + 0.008 * W);
  frameSoitinNapit.setBorderStyle(1);
  // The frame covers the area of the buttons and the slider, so it is sent behind them.
  frameSoitinNapit.ZOrder(1);
}

float FrmYmmärtäminen::Laske_fonttikoko() {
  const platform::Label& v0 = Vaihtoehto(0);
  // Fits the longest question or choice into one choice label, 100 units narrower than it is. The
  // same size then serves the question and the choices, so it does not change from task to task.
  return mYleinen::Sovita_fonttikoko(Peli.Pisin_teksti(), v0.Font().Name, static_cast<std::int32_t>(v0.Width() - 100),
                                     static_cast<std::int32_t>(v0.Height()), 8, 100, 0, true);
}

// --- The player -----------------------------------------------------------

void FrmYmmärtäminen::Aloita_soitto() {
  const int k = Ymmärtämisen_soitin::Aloitusleike(mHarjoitukset::Aukkotehtävä, mci_slider.Value());
  // Keeps the slider's own value, not the clip stepped back to: Liukuarvo counts on from here, so
  // the slider does not jump back when playback begins a clip earlier. For record 401 and clip 11
  // the id sent is 4010011.
  Soiton_alkukohta = mci_slider.Value();
  mci_timer.setEnabled(true);
  Ymmärtämisen_soitin::Palvelut.Soita(Ymmärtämisen_soitin::Leikkeen_tunnus(Leiketietue, k), Leiketietue);
}

void FrmYmmärtäminen::Päivitä_liukusäädin() {
  const auto [alku, loppu] = Ymmärtämisen_soitin::Palvelut.Soitettu_väli();
  const std::optional<std::int32_t> arvo = Ymmärtämisen_soitin::Liukuarvo(
      alku, loppu, mci_slider.Max(), Soiton_alkukohta, Ymmärtämisen_soitin::Palvelut.Sijainti());
  // Division can overshoot the end: a range 0..19 with maximum 10 gives a step of 1, so position
  // 19 would become 19 and is held at 10. Without a value the slider stays where it is.
  if (arvo) mci_slider.setValue(std::clamp(*arvo, 0, mci_slider.Max()));
}

void FrmYmmärtäminen::mci_timer_Timer() {
  // Once the clip file is no longer in the player, its position says nothing about this text, so
  // polling ends without moving the slider.
  if (!Ymmärtämisen_soitin::Palvelut.Tiedosto_soittimessa()) {
    mci_timer.setEnabled(false);
    return;
  }
  // Updated before the check for playing, so the slider still takes the last position when
  // playback has just ended.
  Päivitä_liukusäädin();
  if (!Ymmärtämisen_soitin::Palvelut.Soittaa()) mci_timer.setEnabled(false);
}

// --- Painting and toolbar -------------------------------------------------

void FrmYmmärtäminen::Näytä_tila() {
  Kysymys.setCaption(Peli.Kysymys().Kysymys);
  for (int j = 0; j < static_cast<int>(Peli.Kentät.size()) && Vaihtoehto.exists(j); ++j) {
    const Vaihtoehtokenttä& k = Peli.Kentät[static_cast<std::size_t>(j)];
    platform::Label& l = Vaihtoehto(j);
    l.setCaption(k.Kuvateksti);
    l.setBackColor(k.Tausta);
    l.setForeColor(k.Tekstiväri);
    l.setFontBold(true);
    l.setVisible(k.Näkyvä);
  }
  for (int k = 1; k <= static_cast<int>(Peli.Napit.size()) && NumeroNappi.exists(k); ++k) {
    const Tehtävänappi& n = Peli.Napit[static_cast<std::size_t>(k - 1)];
    Näppäin& nappi = NumeroNappi(k);
    // Buttons whose colours already match are skipped, which saves redrawing their pictures on
    // each key or click.
    if (nappi.TopColor() == n.Pinta && nappi.TopTextColor() == n.Teksti) continue;
    nappi.setTopColor(n.Pinta);
    nappi.setTopTextColor(n.Teksti);
    nappi.RefreshTopPicture();
  }
  // Set only when the two differ, so a repaint during the pause leaves the running timer alone.
  if (TimerUusiTehtävä.Enabled() != Peli.Ajastin_käy) TimerUusiTehtävä.setEnabled(Peli.Ajastin_käy);
}

void FrmYmmärtäminen::Näytä_vihje(std::int32_t viesti) {
  // Mouse moves come in streams; the same hint is written once until Picture1's own mouse move
  // resets the number.
  if (viesti == Näytetty_vihje) return;
  Näytetty_vihje = viesti;
  mVxPalkkiKoodi::Näytä_infoteksti(Info(viesti), *this);
  // The status line is no longer what the field shows.
  mVxPalkkiKoodi::Tilarivi_näkyy = false;
}

void FrmYmmärtäminen::AsetaINFO() {
  if (!palvelut::Muodosta_tilarivi) return;
  const mYhdistely::Tilarivin_arvot a =
      mYhdistely::Tilarivi(mHarjoitukset::Nykyinen_harjoitus, Peli.Oikeat_vastaukset, Peli.Väärät_vastaukset,
                           mHarjoitukset::Nykyinen_otsikko);
  palvelut::Muodosta_tilarivi(*this, a.Tulos, a.Paras_tulos, a.Oikein, a.Väärin, a.Aihe);
}

void FrmYmmärtäminen::ppSanakirja() {
  if (palvelut::Avaa_sanakirja) {
    // The word goes along only if the last click was in the reading text; otherwise the dictionary
    // opens without one.
    if (Napsautusalue == 2)
      palvelut::Avaa_sanakirja(Valittu_sana, 2, 0, QString(), QString());
    else
      palvelut::Avaa_sanakirja(QString(), 1, 0, QString(), QString());
  }
  // Recorded for the current task, counted from 1, whether or not a dictionary service is
  // connected.
  Peli.Palvelut().Pisteytä(static_cast<std::int16_t>(Peli.Nykyinen_tehtävä + 1), Pistetapahtuma::Sanakirja);
}

void FrmYmmärtäminen::ppApunäyttö() {
  const KysymysTietue& k = Peli.Kysymys();
  Apusivun_tiedot apu;
  // An empty list gives an empty text here, and the sound number has its own test for the same
  // case.
  apu.Ratkaisu = k.Vaihtoehdot.value(0);
  apu.Ratkaisun_ääni = k.Vaihtoehtonumerot.empty() ? std::int16_t(0) : k.Vaihtoehtonumerot[0];
  apu.Kysymys = k.Kysymys;
  apu.Lisäteksti = k.Lisäteksti;
  if (palvelut::Näytä_apusivu) palvelut::Näytä_apusivu(apu);
  // Kind 2 has no text, only what is heard: on a machine that plays nothing
  // the help page is the pupil's only way to the answer, counted as a help
  // but free.
  const auto kohta = static_cast<std::int16_t>(Peli.Nykyinen_tehtävä + 1);
  Ymmärtämisen_palvelut& p = Peli.Palvelut();
  if (mHarjoitukset::Nykyinen_alityyppi != 2 || mSounds::Ei_toistolaitetta == 0) p.Pisteytä(kohta, Pistetapahtuma::Apu);
  else if (p.Kirjaa_maksutta) p.Kirjaa_maksutta(kohta, Pistetapahtuma::Apu);
}

void FrmYmmärtäminen::ppKuuntelu() {
  // Stops what is playing before a new start from the slider's present value.
  Ikkunan_äänet::Lopeta();
  Aloita_soitto();
}

void FrmYmmärtäminen::ppPalaa() {
  // Both timers stop before the exercise is ended, so no later tick moves the slider or changes
  // the task.
  mci_timer.setEnabled(false);
  TimerUusiTehtävä.setEnabled(false);
  Päätä_harjoitus();
}

