/*
 * Drives the gap-sentence window through its own key and mouse handlers and checks the shared
 * state they leave: the gaps and text in AUKKO, the points in GLOBAL, the open-task flags and the
 * word statuses in MODULE1. Each test opens the window with Avaa, which fills a small vocabulary
 * and fixes the deductions so that points can be worked out by hand. Some tests call the handlers
 * directly, others send keys to the real typing box when focus, selection or box width matters.
 * The drawing tests read the finished pictures back and look for inked columns.
 */
#include "vocabulary/gapfill/FAU.h"


#include "vocabulary/gapfill/Korttitesti.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Tekstitiedosto.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Äänitesti.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/keycodes.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>


using namespace Qt::StringLiterals;
namespace a = AUKKO;

namespace {

// Fixture with the vocabulary, the window and short forms for keys and answers. The window's state
// is largely global, so it has to be cleared between tests.
class Aukkolauseikkuna : public Kehystesti {
protected:
  // One test forces Caps Lock to 0 or 1, and the tests fill AUKKO's gaps; both would outlive the
  // window and reach the next test.
  void TearDown() override {
    platform::setCapsLockForTests(-1);
    a::Nollaa();
    Kehystesti::TearDown();
  }
  // Opens the window on three words whose sentences hold the answer between stars and are padded
  // to 120 characters, so the code under test has to trim them. The window is loaded but not
  // shown; a test that checks focus or visibility calls Show itself.
  FAU& Avaa(std::int16_t tyyppi = 11) {
    std::vector<SanaTietue> sanat;
    for (int i = 0; i < 3; ++i) {
      SanaTietue s = Sana(u"ord%1"_s.arg(i), u"sana%1"_s.arg(i), 1, 2);
      s.Vieraslause = u"Här är *ord%1* nu."_s.arg(i).leftJustified(120);
      s.Suomilause = u"Tässä on sana%1."_s.arg(i).leftJustified(120);
      s.Lauseääni = std::int16_t(100 + i);
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
    // The exercise state and the settings must be in place before Load, because the window reads
    // the exercise type while loading.
    GLOBAL::Aloita_harjoitustila(tyyppi);
    GLOBAL::Perusasetukset.Virhevähennys = 0.33;
    GLOBAL::Perusasetukset.Apuvähennys = 0.40;
    GLOBAL::Perusasetukset.Apunäyttö = -1;
    return platform::forms::Load<FAU>();
  }
  static QString Vastaus(int g) { return a::Lauseaukot[std::size_t(g)].Vastaukset.section(u';', 0, 0); }
  // The handlers take the code by reference and may change it, so they get a local copy and the
  // caller's value stays as it was.
  static void Näppäin(FAU& w, int koodi, int vaihto = 0) { w.Form_KeyDown(koodi, vaihto); }
  static void Merkki(FAU& w, QChar c) {
    int k = c.unicode();
    w.Form_KeyPress(k);
  }
  // The gap's answer typed and Enter pressed.
  static void Vastaa(FAU& w, const QString& teksti) {
    // The first letter goes through Form_KeyPress because that is what starts typing in the gap;
    // setText then puts the whole answer in its place. `teksti` must not be empty.
    Merkki(w, teksti[0]);
    w.Kursori.setText(teksti);
    Näppäin(w, 13);
  }
};

// Three words yield 21 gaps, which share 10000 points evenly. The first gap is active, its box
// shows underscores and its Finnish sentence stands trimmed in the label. Unloading clears the
// open flag again.
TEST_F(Aukkolauseikkuna, lataus_rakentaa_tekstin_ja_sijoittaa_kursorin) {
  FAU& w = Avaa();
  EXPECT_TRUE(MODULE1::Tehtävä_auki[11]);
  EXPECT_EQ(a::Aukkomäärä, 21);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / 21);
  EXPECT_EQ(w.Vasen_reunus, 80);
  EXPECT_FALSE(w.LK_Vieras_Nappi.Enabled());
  EXPECT_EQ(a::Aktiivinen_aukko, 1);
  EXPECT_TRUE(w.Kursori.Visible());
  EXPECT_TRUE(w.Kursori.Text().startsWith(u"___"_s));
  EXPECT_EQ(w.LK_koti_lause.Caption(),
            MODULE1::Sanasto[std::size_t(a::Lauseaukot[1].Sana)].Suomilause.trimmed());
  EXPECT_GT(w.Näkyvät_rivit, 3);
  int peru = 0;
  w.Form_Unload(peru);
  EXPECT_FALSE(MODULE1::Tehtävä_auki[11]);
}

// With exercise type 1 the window builds no gaps and only marks itself to be hidden.
TEST_F(Aukkolauseikkuna, väärä_tyyppi_jättää_ikkunan_piiloon) {
  FAU& w = Avaa(1);
  EXPECT_EQ(w.Piilotettava, -1);
  EXPECT_EQ(a::Aukkomäärä, 0);
}

// A space, an exclamation mark and a bracket leave the gap untouched; a letter replaces the
// underscores with itself and puts the caret behind it.
TEST_F(Aukkolauseikkuna, kirjoitus_alkaa_kirjaimesta_ei_välilyönnistä) {
  FAU& w = Avaa();
  for (QChar c : {u' ', u'!', u'['}) {
    Merkki(w, c);
    EXPECT_EQ(a::Kirjoitus_käynnissä, 0);
  }
  Merkki(w, u'o');
  EXPECT_EQ(a::Kirjoitus_käynnissä, 1);
  EXPECT_EQ(w.Kursori.Text(), u"o"_s);
  EXPECT_EQ(w.Kursori.SelStart(), 1);
  // During typing the arrows do not leave the gap.
  Näppäin(w, 39);
  Näppäin(w, 102);
  EXPECT_EQ(a::Aktiivinen_aukko, 1);
}

// One key combination: the shift bits, the Caps Lock state, the key code and the character
// expected in the gap.
struct Erikoistapaus {
  int vaihto;
  int caps;
  int näppäin;
  QString merkki;
};

// The key down chooses the special character and the key press after it delivers that one, which
// is why the pressed x never shows. Caps Lock turns Shift round: Ctrl with C gives Ç under Caps
// Lock, and adding Shift gives ç.
TEST_F(Aukkolauseikkuna, ctrl_yhdistelmät_tekevät_erikoismerkit) {
  const int ctrl = platform::shiftbit::Ctrl, shift = platform::shiftbit::Shift;
  const std::vector<Erikoistapaus> tapaukset{{ctrl, 0, 83, u"ß"_s},          {ctrl | shift, 0, 67, u"Ç"_s},
                                             {ctrl, 1, 67, u"Ç"_s},          {ctrl | shift, 1, 67, u"ç"_s},
                                             {ctrl, 0, 79, u"œ"_s},          {ctrl | shift, 0, 79, u"Œ"_s}};
  for (const auto& t : tapaukset) {
    FAU& w = Avaa();
    platform::setCapsLockForTests(t.caps);
    Näppäin(w, t.näppäin, t.vaihto);
    Merkki(w, u'x');
    EXPECT_EQ(w.Kursori.Text(), t.merkki) << t.näppäin << " " << t.vaihto << " " << t.caps;
    // Every case loads its own window, so the forms are reset before the next one starts.
    platform::formtesting::reset();
  }
}

// Left on the first gap stays there instead of wrapping round. Code 100 goes back one gap just as
// 37 does.
TEST_F(Aukkolauseikkuna, nuolet_siirtävät_aukosta_toiseen) {
  FAU& w = Avaa();
  Näppäin(w, 37);
  EXPECT_EQ(a::Aktiivinen_aukko, 1);
  Näppäin(w, 39);
  EXPECT_EQ(a::Aktiivinen_aukko, 2);
  Näppäin(w, 100);
  EXPECT_EQ(a::Aktiivinen_aukko, 1);
}

// A gap is worth 10000 / 21 = 476.19 points. Each wrong answer costs 0.33 of that, rounded to 157,
// so two make -314, and the right answer adds 476 for a total of 162.
TEST_F(Aukkolauseikkuna, kaksi_väärää_ja_oikea) {
  FAU& w = Avaa();
  const QString oikea = Vastaus(1);
  Vastaa(w, u"väärä"_s);
  EXPECT_TRUE(w.Palaute.Visible());
  EXPECT_EQ(a::Kirjoitus_käynnissä, 1);
  // Typing stays on after a wrong answer, so a second Enter on the unchanged text is checked and
  // charged again.
  Näppäin(w, 13);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -314);
  w.Kursori.setText(oikea);
  Näppäin(w, 13);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -314 + 476);
  EXPECT_EQ(a::Lauseaukot[1].Ratkaistu, 1);
  EXPECT_EQ(a::Kirjoitus_käynnissä, 0);
  EXPECT_EQ(a::Aktiivinen_aukko, 2);
  // The word's status took the first (wrong) answer.
  EXPECT_NE(MODULE1::Sanasto[std::size_t(a::Lauseaukot[1].Sana)].Virheitä, 0);
  // The answer stands in the text.
  EXPECT_EQ(a::Rivin_teksti(a::Lauseaukot[1].Rivi).mid(a::Lauseaukot[1].Kohta - 1, oikea.size()), oikea);
  // A letter on the solved gap starts nothing.
  Näppäin(w, 37);
  EXPECT_EQ(a::Aktiivinen_aukko, 1);
  Merkki(w, u'o');
  EXPECT_EQ(a::Kirjoitus_käynnissä, 0);
}

// With Ctrl the key fades the picture by 20 a press and stops at 255: 190, 210, 230, 250, 255.
// With Shift the opposite key goes back by 1, and without either it changes nothing.
TEST_F(Aukkolauseikkuna, häivytys_näppäimillä) {
  FAU& w = Avaa();
  MODULE1::Aukkopohjan_sävy = 190;
  for (int odotettu : {210, 230, 250, 255, 255}) {
    Näppäin(w, 109, platform::shiftbit::Ctrl);
    EXPECT_EQ(MODULE1::Aukkopohjan_sävy, odotettu);
  }
  Näppäin(w, 107, platform::shiftbit::Shift);
  EXPECT_EQ(MODULE1::Aukkopohjan_sävy, 254);
  Näppäin(w, 107);
  EXPECT_EQ(MODULE1::Aukkopohjan_sävy, 254);
}

// Answers all gaps in order; each right answer must move on to the next gap by itself. The last
// one starts the ending, which hides the typing box, disables help and starts the closing clock.
TEST_F(Aukkolauseikkuna, viimeinen_aukko_käynnistää_lopetuksen) {
  FAU& w = Avaa();
  for (int g = 1; g <= a::Aukkomäärä; ++g) {
    ASSERT_EQ(a::Aktiivinen_aukko, g);
    // An answer given while the typing box is hidden is ignored, so the box is placed first.
    if (!w.Kursori.Visible()) w.Sijoita_kursori();
    Vastaa(w, Vastaus(g));
    ASSERT_EQ(a::Lauseaukot[std::size_t(g)].Ratkaistu, 1) << g;
  }
  EXPECT_EQ(w.Ratkaistut_aukot, 21);
  EXPECT_EQ(w.Loppu_aloitettu, 1);
  EXPECT_FALSE(w.Kursori.Visible());
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_FALSE(w.OL_Apua.Enabled());
  EXPECT_EQ(MODULE1::Kohdevihjeet, 0);
}

// Help costs a share of the points, 0.40 here, but a gap already solved shows its answer for
// nothing.
TEST_F(Aukkolauseikkuna, apu_ratkaistulle_aukolle_ei_maksa) {
  FAU& w = Avaa();
  Vastaa(w, Vastaus(1));
  Näppäin(w, 37);
  ASSERT_EQ(a::Aktiivinen_aukko, 1);
  QString sana;
  // Set up before the click, since it has to close the card that the click opens; `sana` then
  // holds the word the card showed.
  Sulje_kortti_auettua(sana);
  const float ennen = GLOBAL::Harjoitustila.Pisteet;
  w.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, ennen);
  EXPECT_EQ(sana, a::Lauseaukot[1].Lauseen_vastaus.trimmed());
}

// A recording running when the pupil opens the help card is not stopped by
// the time spent on the card: the limit waits while the card is open.
TEST_F(Aukkolauseikkuna, apukortti_pysäyttää_äänitysajan) {
  äänitesti::Laitteet laitteet;
  äänitesti::Nauhuri nauhuri;
  mSounds::Nollaa();
  // The fake devices are local and handed over by address, so mSounds is reset at the end of the
  // test, before they go.
  mSounds::Aseta_äänipalvelut({nullptr, nullptr, &laitteet, &nauhuri, nullptr});
  FAU& w = Avaa();
  ASSERT_EQ(SOUNDS::Aloita_äänitys(), 0);
  for (int i = 0; i < 100; ++i) SOUNDS::Äänitysajastin_Timer();
  bool kello_kortin_aikana = true;
  // Queued beforehand because the help click returns only after the card has closed. It runs while
  // the card is open, reads the recording clock and hides the card.
  QTimer::singleShot(0, [&] {
    kello_kortin_aikana = SOUNDS::Äänitysajastin().Enabled();
    if (auto* kortti = platform::forms::Loaded<FHelp>()) kortti->Hide();
  });
  w.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FALSE(kello_kortin_aikana);
  EXPECT_TRUE(SOUNDS::Äänitysajastin().Enabled());
  // The count goes on where it stopped: two more ticks end the recording.
  SOUNDS::Äänitysajastin_Timer();
  EXPECT_TRUE(nauhuri.äänittää);
  SOUNDS::Äänitysajastin_Timer();
  EXPECT_FALSE(nauhuri.äänittää);
  mSounds::Nollaa();
}

// The top row stays within its limits: up from row 1 does nothing, and a page down stops at the
// last full page. The scroll bar must follow the key scrolling.
TEST_F(Aukkolauseikkuna, vieritys_näppäimillä) {
  FAU& w = Avaa();
  Näppäin(w, 38);
  EXPECT_EQ(a::Ylin_rivi, 1);
  Näppäin(w, 40);
  EXPECT_EQ(a::Ylin_rivi, 2);
  Näppäin(w, 104);
  EXPECT_EQ(a::Ylin_rivi, 1);
  // Read before the page down, because the scroll bar's change works out the visible rows anew;
  // the page up below is therefore reckoned with the new number.
  const int n = w.Näkyvät_rivit;
  Näppäin(w, 34);
  EXPECT_EQ(a::Ylin_rivi, std::min(1 + n - 1, a::Rivimäärä - n + 1));
  EXPECT_EQ(w.Pysty_Scrolli.Value(), a::Ylin_rivi);
  // The scroll bar's change took the drawn rows as R - Max + 1.
  const int ylös = std::max(a::Ylin_rivi - w.Näkyvät_rivit + 1, 1);
  Näppäin(w, 33);
  EXPECT_EQ(a::Ylin_rivi, ylös);
}

// Spaces round the answer do not matter, as the check trims the typed text. It is called without
// Enter, so no points are booked.
TEST_F(Aukkolauseikkuna, koko_lause_tarkistetaan_ensin) {
  FAU& w = Avaa();
  Merkki(w, u'o');
  w.Kursori.setText(u"  "_s + Vastaus(1) + u" "_s);
  EXPECT_EQ(w.Tarkasta_Lause_kokonaan(), 1);
  w.Kursori.setText(u"fel"_s);
  EXPECT_EQ(w.Tarkasta_Lause_kokonaan(), 0);
}

// More letters than the gap is wide (a held key): the typing box grows with
// them over the row, so that the whole answer and the caret behind it show,
// and it stays inside the text area.
TEST_F(Aukkolauseikkuna, pitkä_kirjoitus_näkyy_kohdistimeen_asti) {
  FAU& w = Avaa();
  const double aukko = w.Kursori.Width();
  const QString pitkä(35, u'x');
  Merkki(w, u'x');
  // The letters go to the real box one at a time, so that it has to widen as the text grows.
  // Form_KeyPress has already entered the first, and 34 more make 35.
  for (int i = 1; i < pitkä.size(); ++i) platform::formtesting::typeKey(w.Kursori.widget(), Qt::Key_X, u"x"_s);
  ASSERT_EQ(w.Kursori.Text(), pitkä);
  auto* laatikko = static_cast<QLineEdit*>(w.Kursori.widget());
  EXPECT_GT(w.Kursori.Width(), aukko);
  EXPECT_LE(QFontMetrics(laatikko->font()).horizontalAdvance(pitkä), laatikko->width());
  // The caret's own rectangle must lie inside the box, as the text could fit while the caret
  // behind it was cut off.
  EXPECT_TRUE(laatikko->rect().contains(laatikko->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
  EXPECT_LE(w.Kursori.Left() + w.Kursori.Width(), w.Pohja.ScaleWidth());
}

// The marks stand over the typing box, which holds the answer selected:
// the first letter replaces it, and the marks go.
TEST_F(Aukkolauseikkuna, lyhyt_väärä_vastaus_näyttää_palautteen_kursorin_päällä) {
  FAU& w = Avaa();
  w.Show();
  Vastaa(w, u"o"_s);
  EXPECT_TRUE(w.Palaute.Visible());
  EXPECT_EQ(w.Palaute.Left(), w.Kursori.Left());
  EXPECT_EQ(w.Palaute.Top(), w.Kursori.Top());
  EXPECT_GE(w.Palaute.Width(), w.Kursori.Width());
  EXPECT_EQ(w.widget()->window()->focusWidget(), w.Kursori.widget());
  EXPECT_EQ(w.Kursori.SelStart(), 0);
  EXPECT_EQ(w.Kursori.SelLength(), 1);
  // A key that edits nothing leaves the marks standing.
  w.Palaute_KeyDown(116);
  EXPECT_TRUE(w.Palaute.Visible());
  platform::formtesting::typeKey(w.Kursori.widget(), Qt::Key_P, u"p"_s);
  EXPECT_EQ(w.Kursori.Text(), u"p"_s);
  EXPECT_FALSE(w.Palaute.Visible());
}

// The columns of `kuva` (from x0 on, within rows y0..y1) that hold a pixel
// other than the background.
static std::pair<int, int> Musteen_sarakkeet(const QImage& kuva, QRgb tausta, int x0 = 0, int y0 = 0, int y1 = -1) {
  // Both columns stay -1 when no pixel differs, so callers check the first one before measuring.
  // The default y1 of -1 stands for the picture's last row, and the top byte of each pixel is left
  // out of the comparison.
  int vasen = -1, oikea = -1;
  if (y1 < 0) y1 = kuva.height() - 1;
  for (int x = x0; x < kuva.width(); ++x)
    for (int y = std::max(y0, 0); y <= std::min(y1, kuva.height() - 1); ++y)
      if ((kuva.pixel(x, y) & 0xFFFFFF) != (tausta & 0xFFFFFF)) {
        if (vasen < 0) vasen = x;
        oikea = x;
        break;
      }
  return {vasen, oikea};
}

// A wrong answer's letters stand side by side in the feedback box, not on
// top of each other.
TEST_F(Aukkolauseikkuna, palautteen_kirjaimet_vierekkäin) {
  FAU& w = Avaa();
  const QString väärä = Vastaus(1) + u"xyz"_s;
  Vastaa(w, väärä);
  ASSERT_TRUE(w.Palaute.Visible());
  const QImage kuva = w.Palaute.Image();
  const auto [vasen, oikea] = Musteen_sarakkeet(kuva, kuva.pixel(kuva.width() - 1, kuva.height() - 1));
  const platform::Font fontti{u"Times New Roman"_s, w.Kursori.Font().Size, true};
  // Pixels of the picture per unit of the box's width; text widths are measured in the form's
  // units and must be scaled before they are compared with columns.
  const double px_twip = double(kuva.width()) / w.Palaute.Width();
  const double leveys = w.Palaute.surface().TextWidth(väärä, fontti) * px_twip;
  ASSERT_GE(vasen, 0);
  EXPECT_LT(vasen, 0.1 * leveys);
  EXPECT_GT(oikea - vasen, 0.8 * leveys);
}

// A click on the marks gives the keyboard back to the answer under them,
// selected again; the marks stay until the answer is edited.
TEST_F(Aukkolauseikkuna, palautteen_napsautus_valitsee_vastauksen) {
  FAU& w = Avaa();
  w.Show();
  Vastaa(w, u"or"_s);
  ASSERT_TRUE(w.Palaute.Visible());
  // Breaks the selection first, so that the click has to bring it back over both letters.
  w.Kursori.setSelStart(1);
  w.Palaute.Click();
  EXPECT_TRUE(w.Palaute.Visible());
  EXPECT_EQ(w.widget()->window()->focusWidget(), w.Kursori.widget());
  EXPECT_EQ(w.Kursori.SelLength(), 2);
  // Moving the caret is enough to take the marks away; the text itself need not change.
  platform::formtesting::typeKey(w.Kursori.widget(), Qt::Key_End);
  EXPECT_FALSE(w.Palaute.Visible());
  EXPECT_EQ(w.Kursori.SelLength(), 0);
}

// A row drawn again after a right answer prints its letters from the left
// margin on, none at the area's edge.
TEST_F(Aukkolauseikkuna, oikein_piirretty_rivi_alkaa_reunuksesta) {
  FAU& w = Avaa();
  const int rivi = a::Lauseaukot[1].Rivi;
  Vastaa(w, Vastaus(1));
  ASSERT_EQ(a::Lauseaukot[1].Ratkaistu, 1);
  // Draws the single row again over the text already drawn, the case in which letters could land
  // at the area's edge.
  w.Piirrä_rivi(rivi);
  const QImage kuva = w.Pohja.Image();
  const double px_twip = double(kuva.width()) / w.Pohja.Width();
  // The row's band in pixels; the last line is left out so that rounding does not take in ink from
  // the row below.
  const int y0 = int(w.Rivin_y(rivi) * px_twip), y1 = int((w.Rivin_y(rivi) + w.Rivin_korkeus(rivi)) * px_twip) - 1;
  // The background colour is taken from the row's leftmost pixel, left of the margin where no
  // letter belongs.
  const auto [vasen, oikea] = Musteen_sarakkeet(kuva, kuva.pixel(0, y0), 0, y0, y1);
  ASSERT_GE(vasen, 0);
  EXPECT_GE(vasen, int(w.Vasen_reunus * px_twip) - 1);
  const platform::Font fontti{u"Times New Roman"_s, double(a::Tekstirivit[std::size_t(rivi)].Koko), true};
  // Ink must reach past the width of the row's first ten characters, so a row with only its
  // beginning printed fails too.
  EXPECT_GT(oikea, int((w.Vasen_reunus + w.Pohja.surface().TextWidth(a::Rivin_teksti(rivi).left(10), fontti)) * px_twip));
}

// Esc closes the window at once and clears the open flag, and the closing clock is not started as
// it is after the last gap.
TEST_F(Aukkolauseikkuna, esc_poistuu_ilman_kysymystä) {
  FAU& w = Avaa();
  w.Show();
  Näppäin(w, 27);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(MODULE1::Tehtävä_auki[11]);
  EXPECT_FALSE(w.Lopetuskello.Enabled());
}

}  // namespace
