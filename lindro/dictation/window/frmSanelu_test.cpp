// Lindro's dictation window offscreen, driven by its events: the boxes and
// pictures of each kind, the focus timer, typing and Enter, the picture
// picks and marks, a failed load and the toolbar actions.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "lindro/dictation/Kuvasanelutesti.h"
#include "lindro/dictation/window/frmSanelu.h"

#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "lindro/button/Näppäintesti.h"

#include "platform/forms/keycodes.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QApplication>
#include <functional>

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;
using kuvasanelutesti::Kohta;
namespace ls = lindro::mSanelu;

// Opens the window on a small exercise kept in global state, then drives it through widget events
// and timers fired by hand. Scores and outside calls are recorded for the checks.
class Kuvasaneluikkuna_test : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    ls::Nollaa();
    mLausetarkastus::Nollaa();
    // Teksti_KeyDown passes the caps lock state to the model, so it is pinned here and doesn't
    // depend on the machine's keyboard.
    platform::setCapsLockForTests(0);
  }
  void TearDown() override {
    platform::formtesting::reset();
    platform::setCapsLockForTests(-1);
    ls::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }

  // The exercise, its kind and number are set before Load, and the score recorder goes in before
  // Show. With ajastin false the focus tick is left to the test, which then sees the boxes still
  // disabled.
  lindro::frmSanelu& Avaa(const std::vector<Kohta>& kohdat, int laji, bool ajastin = true) {
    mHarjoitukset::Ladattu_harjoitus = kuvasanelutesti::Harjoitus(kohdat);
    mHarjoitukset::Nykyinen_alityyppi = static_cast<std::int16_t>(laji);
    ls::Harjoituksen_numero = 7;
    Aloita_harjoitus(Harjoitustyyppi::Kuuntelu);
    auto& ikkuna = platform::forms::Load<lindro::frmSanelu>();
    ikkuna.Peli.Pisteytä = Kirjaa_pisteet();
    ikkuna.Show();
    platform::DoEvents();
    if (ajastin && ikkuna.TimerFocus.Enabled()) ikkuna.TimerFocus.fire();
    return ikkuna;
  }
  // The first entry alone carries the ending "en", which is expected behind the word once it is
  // solved.
  static std::vector<Kohta> Sanat() {
    return {{u"bil"_s, u"11"_s, 1, 0, {}, {}, {}, u"en"_s},
            {u"hus"_s, u"12"_s, 2},
            {u"båt"_s, u"13"_s, 3},
            {u"katt"_s, u"14"_s, 4}};
  }
  // The box of the entry with this word.
  static int Kenttä(const QString& sana) {
    // Searches the round itself, so a test doesn't depend on the entries keeping the order of
    // Sanat().
    for (std::size_t i = 0; i < ls::Kierroskohdat.size(); ++i)
      if (ls::Kierroskohdat[i].Sana == sana) return static_cast<int>(i);
    return -1;
  }
  static QWidget* W(lindro::frmSanelu& f, int k) { return f.Teksti(k).widget(); }
  static void Kirjoita(lindro::frmSanelu& f, int k, const QString& t) { platform::formtesting::commitText(W(f, k), t); }
  // The key carries the text "\r" as well, as Enter on a keyboard does.
  static void Enter(lindro::frmSanelu& f, int k) { platform::formtesting::typeKey(W(f, k), Qt::Key_Return, u"\r"_s); }
  static QString Teksti(lindro::frmSanelu& f, int k) { return f.Teksti(k).document().Text(); }
};

TEST_F(Kuvasaneluikkuna_test, sanat_kahdessa_sarakkeessa_ja_ajastin_avaa) {
  auto& f = Avaa(Sanat(), 1, false);
  ASSERT_EQ(f.Teksti.Count(), 4);
  ASSERT_EQ(f.Palaute.Count(), 4);
  // The boxes fill a column downwards first: box 2 starts the right column, level with box 0.
  EXPECT_EQ(f.Teksti(2).Top(), f.Teksti(0).Top());
  EXPECT_GT(f.Teksti(2).Left(), f.Teksti(0).Left());
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(f.Teksti(k).Enabled()) << k;
    EXPECT_EQ(f.Palaute(k).Top(), f.Teksti(k).Top());
    EXPECT_FALSE(f.Palaute(k).Visible());
  }
  // Emptied here, so that the sound found below must come from the tick.
  log().clear();
  f.TimerFocus.fire();
  EXPECT_TRUE(f.Teksti(3).Enabled());
  EXPECT_EQ(f.Peli.Nykyinen_kohta, 0);
  EXPECT_TRUE(log().contains(u"ääni %1 1"_s.arg(ls::Kierroskohdat[0].Ääninumero)));
  EXPECT_FALSE(f.kuva(0).Visible());  // no picture name stored for the exercise
  platform::forms::Unload(f);
}

TEST_F(Kuvasaneluikkuna_test, harjoituksen_kuva_sanojen_vieressä) {
  mMain::Paketit.TJ = testipaketit::Kirjoita(kansio, u"TJlin.KIZ"_s,
                                             testipaketit::Paketti({{u"metsä.jpg"_s, Kuva(Qt::darkGreen, 60, 80)}}));
  mHarjoitukset::Nykyinen_harjoitus = 7;
  // Exercise 6 has a name too, but the package holds no such picture: taking the wrong row of the
  // table would leave the box without the green image.
  mKuvaKäsittely::Kuvanimet = {{6, u"ranta"_s}, {7, u"metsä"_s}};
  for (int laji : {1, 2}) {
    auto& f = Avaa(laji == 1 ? Sanat()
                             : std::vector<Kohta>{{u"Jag heter Anna."_s, u"1"_s}, {u"Du heter Per."_s, u"2"_s},
                                                  {u"Hej då."_s, u"3"_s}},
                   laji, false);
    EXPECT_TRUE(f.kuva(0).Visible()) << laji;
    const QImage kuva = f.kuva(0).Image();
    ASSERT_FALSE(kuva.isNull()) << laji;
    // The middle pixel is well away from the picture's edges, where scaling could blend the
    // colour.
    EXPECT_EQ(kuva.pixelColor(kuva.width() / 2, kuva.height() / 2), QColor(Qt::darkGreen)) << laji;
    platform::forms::Unload(f);
  }
  // The table is global; a name left in it would make the picture visible in tests that expect
  // none.
  mKuvaKäsittely::Kuvanimet.clear();
}

TEST_F(Kuvasaneluikkuna_test, kuuntelunäppäin_on_kehystetty_kuvanappi) {
  näppäintesti::Kirjoita_kuviopaketti(kansio, 2, 2, Qt::red);
  auto& f = Avaa(Sanat(), 1);
  Näppäin& b = *f.Kuuntelu_Näppäin;
  EXPECT_EQ(b.FrameStyle(), 1);
  EXPECT_EQ(b.FrameColor(), 0xFF);
  EXPECT_FALSE(b.BallVisible());
  EXPECT_TRUE(b.TopPicture());
  EXPECT_EQ(b.TopText(), u"Kuuntele"_s);
  // The bounds are the 8 and 60 that Aseta_kuuntelupainike passes for the caption.
  EXPECT_GE(b.TopTextFontSize(), 8);
  EXPECT_LE(b.TopTextFontSize(), 60);
  EXPECT_EQ(b.ToolTipTeksti(), u"Kuuntele kysyttävä sana"_s);
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(b), Qt::red));
  // A click plays the current word and puts the caret in its box.
  log().clear();
  näppäintesti::Napsauta(b);
  EXPECT_TRUE(log().contains(u"ääni %1 1"_s.arg(ls::Kierroskohdat[0].Ääninumero)));
  platform::forms::Unload(f);
}

TEST_F(Kuvasaneluikkuna_test, oikea_sana_enterillä) {
  auto& f = Avaa(Sanat(), 1);
  const int k = Kenttä(u"bil"_s);
  f.Teksti(k).SetFocus();
  platform::DoEvents();
  Kirjoita(f, k, u"bil"_s);
  Enter(f, k);
  EXPECT_TRUE(f.Peli.Ratkaistu(k));
  // The solved text is more than what was typed: a space goes in front and the entry's ending "en"
  // behind.
  EXPECT_EQ(Teksti(f, k), u" bil en"_s);
  EXPECT_EQ(f.Teksti(k).BackColor(), 0x8000);
  // A solved box is moved into its feedback box, which becomes its container and is shown.
  EXPECT_EQ(&f.Teksti(k).Container(), &f.Palaute(k));
  EXPECT_TRUE(f.Palaute(k).Visible());
  EXPECT_EQ(f.Teksti(k).EditMode(), 1);
  // Entry k is scored as k + 1. A right answer is expected as event 7, a wrong one as event 3 in
  // the next test.
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{k + 1, 7, 100.0F}));
  EXPECT_TRUE(Rivit(u"tilarivi"_s).last().contains(u" 1 0"_s));
  platform::forms::Unload(f);
}

TEST_F(Kuvasaneluikkuna_test, väärä_sana_ja_merkkisuodin) {
  auto& f = Avaa(Sanat(), 1);
  const int k = Kenttä(u"katt"_s);
  f.Teksti(k).SetFocus();
  platform::DoEvents();
  platform::formtesting::typeKey(W(f, k), Qt::Key_K, u"k"_s);
  // The slash is sent as a key press, so it passes the character filter; it must leave no trace,
  // and "k", "/", "a" gives "ka".
  platform::formtesting::typeKey(W(f, k), Qt::Key_Slash, u"/"_s);
  platform::formtesting::typeKey(W(f, k), Qt::Key_A, u"a"_s);
  EXPECT_EQ(Teksti(f, k), u"ka"_s);
  Enter(f, k);
  EXPECT_FALSE(f.Peli.Ratkaistu(k));
  // The check puts one star behind the right beginning, though two letters of "katt" are missing.
  EXPECT_EQ(Teksti(f, k), u"ka*"_s);
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{k + 1, 3, 100.0F}));
  platform::forms::Unload(f);
}

// Every way back into a box whose answer the check found wrong shows that
// answer selected, so that the first letter replaces it; End drops the
// selection and the letter goes behind the old answer. Each case starts
// with "xq" judged wrong in box 1.
TEST_F(Kuvasaneluikkuna_test, takaisin_väärään_vastaukseen_vanha_vastaus_on_valittuna) {
  // Sends the key to the box of the current entry, so that in a chain such as Tab and Shift+Tab
  // the second key goes to the box the first one led to.
  const auto näppäin = [](lindro::frmSanelu& f, int avain, Qt::KeyboardModifiers vaihto = {}) {
    platform::formtesting::typeKey(W(f, f.Peli.Nykyinen_kohta), avain, avain == Qt::Key_Tab ? u"\t"_s : QString(), vaihto);
  };
  const auto tab = [näppäin](lindro::frmSanelu& f) { näppäin(f, Qt::Key_Tab); };
  const auto takaisin = [näppäin](lindro::frmSanelu& f) { näppäin(f, Qt::Key_Backtab, Qt::ShiftModifier); };
  // Box 1 of four has a neighbour on both sides, so both Tab and Shift+Tab have a box to go to.
  constexpr int k = 1;
  struct Tapaus {
    const char* nimi;
    std::function<void(lindro::frmSanelu&)> tie;
    bool loppuun;  // End before the letter
  };
  const Tapaus tapaukset[] = {
      {"right after the check", [](lindro::frmSanelu&) {}, false},
      {"Tab away and Shift+Tab back", [&](lindro::frmSanelu& f) { tab(f), takaisin(f); }, false},
      {"Shift+Tab away and Tab back", [&](lindro::frmSanelu& f) { takaisin(f), tab(f); }, false},
      {"a click",
       [&](lindro::frmSanelu& f) {
         tab(f);
         platform::formtesting::desktopClick(W(f, k), W(f, k)->rect().center());
       },
       false},
      {"End", [](lindro::frmSanelu&) {}, true},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    auto& f = Avaa(Sanat(), 1);
    platform::formtesting::activate(f.widget());
    f.Teksti(k).SetFocus();
    // None of the four words contains x or q, so this is wrong whichever word the round has put in
    // box 1.
    Kirjoita(f, k, u"xq"_s);
    Enter(f, k);
    const QString vanha = Teksti(f, k);
    // Reads the colour of the letters one by one, with -1 where a letter has none of its own, so
    // that two states can be compared as lists.
    const auto värit = [&f] {
      QList<std::int32_t> v;
      for (int p = 0; p < f.Teksti(k).document().length(); ++p) v << f.Teksti(k).document().charFormat(p, 1).color.value_or(-1);
      return v;
    };
    const QList<std::int32_t> merkit = värit();
    ASSERT_FALSE(f.Peli.Ratkaistu(k));
    ASSERT_TRUE(vanha.startsWith(u"xq"_s));
    t.tie(f);
    ASSERT_EQ(f.Peli.Nykyinen_kohta, k);
    // Taken from the round, as the word in box 1 need not be the second one of Sanat().
    const QString sana = ls::Kierroskohdat[std::size_t(k)].Sana;
    if (t.loppuun) {
      platform::formtesting::typeKey(W(f, k), Qt::Key_End);
      Kirjoita(f, k, u"z"_s);
      // The new letter goes behind the text as the check left it, marks included.
      EXPECT_EQ(Teksti(f, k), vanha + u"z"_s);
    } else {
      EXPECT_EQ(f.Teksti(k).document().selText(), vanha);
      // Holds because the boxes are set to keep their colours under a selection; otherwise the
      // marks on the old answer would be hidden.
      EXPECT_EQ(värit(), merkit) << "the marks still show";
      Kirjoita(f, k, sana);
      EXPECT_EQ(Teksti(f, k), sana);
      Enter(f, k);
      EXPECT_TRUE(f.Peli.Ratkaistu(k));
    }
    platform::forms::Unload(f);
    platform::forms::collectUnloaded();
  }
}

// A box at its maximum length takes no further letter, also over a
// selection the pupil made; only the old wrong answer, shown selected as
// the way back into the box shows it, gives way whole to the first letter.
TEST_F(Kuvasaneluikkuna_test, täysi_kenttä_ei_ota_kirjainta_valinnan_yli) {
  constexpr int k = 1;
  const auto näppäin = [](lindro::frmSanelu& f, int avain, Qt::KeyboardModifiers vaihto = {}) {
    platform::formtesting::typeKey(W(f, k), avain, QString(), vaihto);
  };
  struct Tapaus {
    const char* nimi;
    bool väärä_vastaus;  // the full text judged wrong first
    std::function<void(lindro::frmSanelu&)> valinta;
    // Whether the typed q replaces the whole text; if not, the text must stay as it was.
    bool korvaa;
  };
  const Tapaus tapaukset[] = {
      {"the caret at the end", false, [](lindro::frmSanelu&) {}, false},
      {"two letters selected", false,
       [&](lindro::frmSanelu& f) { näppäin(f, Qt::Key_Left, Qt::ShiftModifier), näppäin(f, Qt::Key_Left, Qt::ShiftModifier); },
       false},
      {"all of the own text selected", false, [&](lindro::frmSanelu& f) { näppäin(f, Qt::Key_Home, Qt::ShiftModifier); },
       false},
      {"the old answer shown selected", true, [](lindro::frmSanelu&) {}, true},
      {"a letter of the old answer selected", true,
       [&](lindro::frmSanelu& f) { näppäin(f, Qt::Key_End), näppäin(f, Qt::Key_Left, Qt::ShiftModifier); }, false},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    auto& f = Avaa(Sanat(), 1);
    platform::formtesting::activate(f.widget());
    f.Teksti(k).SetFocus();
    // Read from the box, since the layout derives the limit and the test can't know it beforehand.
    const int enintään = f.Teksti(k).MaxLength();
    ASSERT_GT(enintään, 0);
    Kirjoita(f, k, QString(enintään, u'w'));
    ASSERT_EQ(Teksti(f, k).size(), enintään);
    if (t.väärä_vastaus) {
      Enter(f, k);
      ASSERT_FALSE(f.Peli.Ratkaistu(k));
      // Compared with the text now in the box, because the check may have added marks to what was
      // typed.
      ASSERT_EQ(f.Teksti(k).document().selText(), Teksti(f, k));
    }
    t.valinta(f);
    ASSERT_EQ(f.Peli.Nykyinen_kohta, k);
    const QString ennen = Teksti(f, k);
    platform::formtesting::typeKey(W(f, k), Qt::Key_Q, u"q"_s);
    // With a limit of 20, a selection of the pupil's own leaves 20 - 0 >= 20, so the box is full
    // and q is refused. The old answer selected whole counts as 20 - 20 = 0, so q is let in and
    // replaces it.
    EXPECT_EQ(Teksti(f, k), t.korvaa ? u"q"_s : ennen);
    platform::forms::Unload(f);
    platform::forms::collectUnloaded();
  }
}

TEST_F(Kuvasaneluikkuna_test, lauseet_yhdessä_sarakkeessa) {
  auto& f = Avaa({{u"Jag heter Anna."_s, u"1"_s}, {u"Du heter Per."_s, u"2"_s}, {u"Hej då."_s, u"3"_s}}, 2);
  ASSERT_EQ(f.Teksti.Count(), 3);
  EXPECT_EQ(f.Teksti(1).Left(), f.Teksti(0).Left());
  EXPECT_GT(f.Teksti(1).Top(), f.Teksti(0).Top());
  f.Teksti(1).SetFocus();
  platform::DoEvents();
  // The full stop is left out on purpose: the answer still counts as right, and the box then shows
  // the sentence with it.
  Kirjoita(f, 1, u"Du heter Per"_s);
  Enter(f, 1);
  EXPECT_TRUE(f.Peli.Ratkaistu(1));
  EXPECT_EQ(Teksti(f, 1), u"Du heter Per."_s);
  platform::forms::Unload(f);
}

// An answer as long as a box takes is longer than the box shows: the box
// scrolls sideways, and the caret behind its last letter stays in sight,
// in each kind that types.
TEST_F(Kuvasaneluikkuna_test, pitkä_vastaus_näkyy_kohdistimeen_asti) {
  const std::vector<Kohta> lauseet = {{u"Jag heter Anna."_s, u"1"_s}, {u"Du heter Per."_s, u"2"_s}};
  // Kind 3 is left out because it is answered by clicking pictures, not by typing.
  for (const int laji : {1, 2, 4}) {
    SCOPED_TRACE(laji);
    auto& f = Avaa(laji == 2 ? lauseet : Sanat(), laji);
    const int k = laji == 4 ? 0 : 1;
    // In kind 4 the box is locked until a picture is picked, so the target's picture is clicked
    // first.
    if (laji == 4) Napsauta(f.kuva(f.Peli.Nykyinen_kohta));
    platform::RichTextControl& kenttä = f.Teksti(k);
    kenttä.SetFocus();
    platform::DoEvents();
    // Filled to the limit with a wide letter, so that the text is sure to outgrow the box.
    const QString pitkä(kenttä.MaxLength(), u'w');
    Kirjoita(f, k, pitkä);
    ASSERT_EQ(Teksti(f, k), pitkä);
    EXPECT_GT(kenttä.SideScrollPosition(), 0) << "longer than its box, it scrolled";
    const QRectF kohdistin = kenttä.PlaceOf(kenttä.document().caretPosition());
    // The whole caret rectangle must lie inside the box, not just its left edge.
    EXPECT_TRUE(QRectF(0, 0, kenttä.Width(), kenttä.Height()).contains(kohdistin))
        << kohdistin.left() << " " << kohdistin.top() << " in " << kenttä.Width() << " x " << kenttä.Height();
    platform::forms::Unload(f);
    platform::forms::collectUnloaded();
  }
}

TEST_F(Kuvasaneluikkuna_test, laji3_kuvat_ja_löytö) {
  auto& f = Avaa(Sanat(), 3);
  ASSERT_EQ(f.kuva.Count(), 4);
  EXPECT_EQ(f.kuva(0).Width(), f.kuva(3).Width());
  EXPECT_TRUE(f.NelosTaimeri.Enabled());
  const int t = f.Peli.Nykyinen_kohta;
  EXPECT_TRUE(log().contains(u"ääni %1 1"_s.arg(ls::Kierroskohdat[std::size_t(t)].Ääninumero)));
  // Kept to show that the click changed the picture itself: a found one gets its ellipse drawn on
  // it.
  const QImage ennen = f.kuva(t).Image();
  Napsauta(f.kuva(t));
  EXPECT_EQ(f.Peli.Kuvan_tila[std::size_t(t)], 1);
  EXPECT_NE(f.kuva(t).Image(), ennen);
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{t + 1, 7, 100.0F}));
  // Finding a picture sets the timer to 1000 before the next target; kind 4 gets 3000 after its
  // word.
  EXPECT_EQ(f.NelosTaimeri.Interval(), 1000);
  platform::forms::Unload(f);
}

TEST_F(Kuvasaneluikkuna_test, laji4_valinta_ja_sana) {
  auto& f = Avaa(Sanat(), 4);
  ASSERT_EQ(f.Teksti.Count(), 1);
  EXPECT_GT(f.Teksti(0).Top(), f.Kuuntelu_Näppäin->Top());
  // The box starts locked, and the pick of the right picture opens it.
  EXPECT_EQ(f.Teksti(0).EditMode(), 1);
  const int t = f.Peli.Nykyinen_kohta;
  Napsauta(f.kuva(t));
  EXPECT_EQ(f.Teksti(0).EditMode(), 0);
  EXPECT_TRUE(f.Teksti(0).Enabled());
  // The timer rests while the pupil writes and starts again once the word is right.
  EXPECT_FALSE(f.NelosTaimeri.Enabled());
  Kirjoita(f, 0, ls::Kierroskohdat[std::size_t(t)].Sana);
  Enter(f, 0);
  // Two kinds of index meet here: the solved state is asked by box, which is 0 in kind 4, and the
  // picture's state by entry.
  EXPECT_TRUE(f.Peli.Ratkaistu(0));
  EXPECT_EQ(f.Peli.Kuvan_tila[std::size_t(t)], 1);
  EXPECT_TRUE(f.NelosTaimeri.Enabled());
  EXPECT_EQ(f.NelosTaimeri.Interval(), 3000);
  // The next target empties the box.
  f.NelosTaimeri.fire();
  EXPECT_TRUE(Teksti(f, 0).isEmpty());
  // The new target must be a picture that hasn't been found yet.
  EXPECT_NE(f.Peli.Kuvan_tila[std::size_t(f.Peli.Nykyinen_kohta)], 1);
  platform::forms::Unload(f);
}

TEST_F(Kuvasaneluikkuna_test, epäonnistunut_lataus) {
  // The message box is announced before the load that brings it up.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Saneluharjoitusta ei saatu ladattua."_s);
  mHarjoitukset::Ladattu_harjoitus = kuvasanelutesti::Harjoitus({{u"bil"_s, u"1"_s, 0}});
  mHarjoitukset::Nykyinen_alityyppi = 3;
  auto& f = platform::forms::Load<lindro::frmSanelu>();
  f.Show();
  platform::DoEvents();
  // Load still hands back a reference, but the window must be gone once the pending events have
  // run; f must not be used after that.
  EXPECT_EQ(platform::forms::Loaded<lindro::frmSanelu>(), nullptr);
}

TEST_F(Kuvasaneluikkuna_test, sanakirja_ja_paluu) {
  auto& f = Avaa(Sanat(), 3);
  f.ppSanakirja();
  // Kind 3 has no typed word, so the word is empty and two spaces follow each other in the log
  // line.
  EXPECT_EQ(Rivit(u"sanakirja"_s).last(), u"sanakirja  2 0 |"_s);
  // The dictionary is recorded as event 5, against the current entry counted from 1.
  EXPECT_EQ(pisteet.back().tapahtuma, 5);
  EXPECT_EQ(pisteet.back().kohta, f.Peli.Nykyinen_kohta + 1);
  f.ppExit();
  EXPECT_EQ(platform::forms::Loaded<lindro::frmSanelu>(), nullptr);
}

TEST_F(Kuvasaneluikkuna_test, apusivu_laji4_ennen_valintaa) {
  auto& f = Avaa(Sanat(), 4);
  f.ppApunäyttö();
  // Before a pick box 0 is locked, and the help page shows a dash so that it doesn't give the word
  // away.
  EXPECT_EQ(apusivu.Ratkaisu, u"-"_s);
  // Opening the help page is recorded as event 4, although ppApunäyttö itself scores nothing: it
  // tells the model through Apusivu_näytetty.
  EXPECT_EQ(pisteet.back().tapahtuma, 4);
  platform::forms::Unload(f);
}

}  // namespace
