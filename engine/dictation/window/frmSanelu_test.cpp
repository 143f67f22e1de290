// The dictation window offscreen, driven by its events: the panels and rows
// it builds, the focus timer, typing with the special letters and Tab, Enter
// marking words and sentences, the score events and sounds, the end of the
// exercise, the speakers, the word popup, the toolbar commands and the
// previous and next exercise; and the hover frame of windows with lines.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/dictation/Sanelutesti.h"
#include "engine/dictation/window/Sanelun_asettelu.h"
#include "engine/dictation/window/frmSanelu.h"
#include "engine/dictation/window/mSanelu_kehys.h"

#include "platform/forms/keycodes.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/desktopinput.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <algorithm>
#include <functional>

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;
using sanelutesti::Kohta;

HarjoitusTiedostoTietue Sanat() {
  return sanelutesti::Sanelu({Kohta{u"hus"_s, u"11"_s, {u" huset "_s}, 0, 0}, Kohta{u"Anna"_s, u"12"_s, {}, 0, 0},
                              Kohta{u"katten"_s, u"13"_s, {}, 0, 2}, Kohta{u"hem-"_s, u"14"_s, {}, 0, 0}});
}

HarjoitusTiedostoTietue Lauseet() {
  return sanelutesti::Sanelu({Kohta{u"Jag heter Anna."_s, u"701"_s, {}, 0, 0},
                              Kohta{u"Hunden sover i sängen."_s, u"702"_s, {}, 0, 0},
                              Kohta{u"Kaffet är varmt."_s, u"704"_s, {u"Kaffet är varmt!"_s}, 0, 0}},
                             u"lausesanelu"_s);
}

class Saneluikkuna_test : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mSanelu::Nollaa();
    mLausetarkastus::Nollaa();
    platform::setCapsLockForTests(0);
  }
  void TearDown() override {
    platform::formtesting::reset();
    platform::setCapsLockForTests(-1);
    mSanelu::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }

  // The window after its load and its focus timer.
  frmSanelu& Avaa(const HarjoitusTiedostoTietue& h = Sanat(), bool ajastin = true) {
    mHarjoitukset::Ladattu_harjoitus = h;
    mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(h.Tehtävät.Alkiot.size() - 1), {});
    mSanelu::Harjoitusnumero = 7;
    Aloita_harjoitus(Harjoitustyyppi::Kuuntelu);
    frmSanelu& ikkuna = platform::forms::Load<frmSanelu>();
    ikkuna.Peli.Pisteytä = Kirjaa_pisteet();
    ikkuna.Show();
    platform::DoEvents();
    if (ajastin) ikkuna.TimerFocus.fire();
    log().clear();
    return ikkuna;
  }

  // The field that shows the row of this text.
  static int Kenttä(const QString& teksti) {
    for (std::size_t i = 0; i < mSanelu::Sanelurivit.size(); ++i)
      if (mSanelu::Sanelurivit[i].Teksti == teksti) return static_cast<int>(i);
    return -1;
  }
  static QWidget* W(frmSanelu& f, int k) { return f.Teksti(k).widget(); }
  static void Kirjoita(frmSanelu& f, int k, const QString& teksti) { platform::formtesting::commitText(W(f, k), teksti); }
  static void Enter(frmSanelu& f, int k) { platform::formtesting::typeKey(W(f, k), Qt::Key_Return, u"\r"_s); }
  static QString Teksti(frmSanelu& f, int k) { return f.Teksti(k).document().Text(); }
  static std::int32_t Väri(frmSanelu& f, int k, int p) {
    return f.Teksti(k).document().charFormat(p, 1).color.value_or(-1);
  }
  // What was stopped and played, in order.
  static QStringList Äänet() {
    QStringList äänet;
    for (const QString& rivi : log())
      if (rivi == u"hiljaa"_s || rivi.startsWith(u"ääni"_s)) äänet << rivi;
    return äänet;
  }
  static std::int16_t Leike(int k) { return mSanelu::Sanelurivit[std::size_t(k)].Ääninumero; }
  static std::int16_t Kohta_(int k) { return mSanelu::Sanelurivit[std::size_t(k)].Kohta; }
};

TEST(Sanelun_asettelu, kaiuttimet_rivien_mukaan) {
  // Nine sentences in a speaker panel of 1500 x 6000: the row pitch decides.
  const auto s = Sanelun_asettelu::Kaiuttimet(1500, 6000, 9);
  EXPECT_EQ(s.Koko, 599);
  EXPECT_EQ(s.Alku, 54);
  EXPECT_DOUBLE_EQ(s.Vasen(1500), 450.5);
  EXPECT_DOUBLE_EQ(s.Rivin_ylä(1), 104);
  EXPECT_DOUBLE_EQ(s.Rivin_ylä(2), 753);
  EXPECT_DOUBLE_EQ(s.Rivin_ylä(3), 1402);
  // A narrow panel: the width decides, 150 on each side.
  const auto kapea = Sanelun_asettelu::Kaiuttimet(900, 6000, 2);
  EXPECT_EQ(kapea.Koko, 600);
  EXPECT_DOUBLE_EQ(kapea.Vasen(900), 150);
  const auto kaksi = Sanelun_asettelu::Kentät(10000, true);
  EXPECT_DOUBLE_EQ(kaksi.Leveys1, 4200);
  EXPECT_DOUBLE_EQ(kaksi.Vasen2, 5400);
  EXPECT_DOUBLE_EQ(kaksi.Leveys2, 4200);
  EXPECT_DOUBLE_EQ(Sanelun_asettelu::Kentät(10000, false).Leveys1, 9200);
}

// The pupil's lightened backgrounds: the theme picture (green 90) is
// lightened by 0.7 behind the speakers, 90 + 0.7 x 165, and by 0.5 behind
// the fields, 90 + 0.5 x 165; without the setting it stays as stored.
TEST_F(Saneluikkuna_test, vaalennettu_tausta) {
  const auto vihreä = [](platform::PictureBox& p) {
    const QImage kuva = p.Image();
    return kuva.isNull() ? -1 : kuva.pixelColor(1, kuva.height() - 5).green();
  };
  frmSanelu& f = Avaa();
  EXPECT_NEAR(vihreä(f.Kuvapaneeli(0)), 205.5, 4);
  EXPECT_NEAR(vihreä(f.Paneeli), 172.5, 4);
}

TEST_F(Saneluikkuna_test, tausta_ilman_vaalennusta) {
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat = 0;
  frmSanelu& f = Avaa();
  const QImage kuva = f.Paneeli.Image();
  ASSERT_FALSE(kuva.isNull());
  EXPECT_NEAR(kuva.pixelColor(1, kuva.height() - 5).green(), 90, 4);
}

TEST_F(Saneluikkuna_test, sanasanelu_kahdessa_sarakkeessa) {
  frmSanelu& f = Avaa(Sanat(), false);
  ASSERT_EQ(f.Teksti.Count(), 4);
  EXPECT_EQ(f.Kaiutin.Count(), 4);
  EXPECT_TRUE(f.Kuvapaneeli(1).Visible());
  EXPECT_DOUBLE_EQ(f.Kuvapaneeli(0).Width(), f.Width() * 0.1);
  EXPECT_DOUBLE_EQ(f.Kuvapaneeli(1).Left() + f.Kuvapaneeli(1).Width(), f.Width() - 10);
  EXPECT_DOUBLE_EQ(f.Paneeli.Left() + f.Paneeli.Width(), f.Kuvapaneeli(1).Left());
  // Left column in the left panel, right column in the right one.
  EXPECT_EQ(&f.picKuvatausta(0).Container(), &f.Kuvapaneeli(0));
  EXPECT_EQ(&f.picKuvatausta(1).Container(), &f.Kuvapaneeli(1));
  EXPECT_DOUBLE_EQ(f.Teksti(0).Top(), f.Teksti(1).Top());
  EXPECT_LT(f.Teksti(0).Left(), f.Teksti(1).Left());
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(&f.Kaiutin(k).Container(), &f.picKuvatausta(k));
    EXPECT_DOUBLE_EQ(f.Kaiutin(k).Left(), 70);
    EXPECT_DOUBLE_EQ(f.Kaiutin(k).Width(), f.picKuvatausta(k).Width() - 200);
    EXPECT_FALSE(f.Kaiutin(k).Picture().isNull());
    EXPECT_FALSE(f.Teksti(k).Enabled());
    EXPECT_EQ(f.Teksti(k).MaxLength(), 15 + 7);  // the alternative " huset " as stored
    EXPECT_FALSE(f.Palaute(k).Visible());
  }
  EXPECT_DOUBLE_EQ(f.Valinta(0).Left(), f.Teksti(0).Left() - 50);
  EXPECT_EQ(f.Valintakuva.Tag(), u"0"_s);
  EXPECT_FALSE(f.Valinta(1).Visible());
  EXPECT_TRUE(f.TimerFocus.Enabled());
  // The timer opens the fields and focuses field 0, whose clip plays.
  log().clear();
  f.TimerFocus.fire();
  EXPECT_FALSE(f.TimerFocus.Enabled());
  EXPECT_TRUE(f.Teksti(3).Enabled());
  EXPECT_EQ(f.Peli.Nykyinen_kohta, 0);
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni %1 1"_s.arg(Leike(0))});
  EXPECT_TRUE(f.Valinta(1).Visible());
  EXPECT_EQ(&f.Valinta(1).Container(), &f.Kuvapaneeli(0));
}

TEST_F(Saneluikkuna_test, lausesanelu_yhdessä_sarakkeessa) {
  frmSanelu& f = Avaa(Lauseet());
  EXPECT_EQ(f.Teksti.Count(), 3);
  EXPECT_FALSE(f.Kuvapaneeli(1).Visible());
  EXPECT_DOUBLE_EQ(f.Paneeli.Left() + f.Paneeli.Width(), f.Width());
  EXPECT_DOUBLE_EQ(f.Teksti(0).Left(), 400);
  EXPECT_DOUBLE_EQ(f.Teksti(0).Width(), f.Paneeli.ScaleWidth() - 800);
  // One slot per field besides the totals; titles from the exercise.
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 4u);
}

TEST_F(Saneluikkuna_test, oikea_sana_valmistuu_ja_kohdistus_siirtyy) {
  frmSanelu& f = Avaa();
  const int k = Kenttä(u"hus"_s);
  Kirjoita(f, k, u"Hus"_s);
  Enter(f, k);
  // The case of the first letter does not count for a word in lower case.
  EXPECT_TRUE(f.Peli.Valmis(k));
  EXPECT_EQ(Teksti(f, k), u"hus"_s);
  EXPECT_EQ(Väri(f, k, 0), Sanelun_tarkistus::Väri_oikein);
  EXPECT_EQ(&f.Teksti(k).Container(), &f.Palaute(k));
  EXPECT_TRUE(f.Palaute(k).Visible());
  EXPECT_NE(f.Teksti(k).EditMode(), 0);
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{Kohta_(k), 7, 100}}));
  EXPECT_EQ(f.Peli.Oikein_lkm, 1);
  // The next open field takes over, and the word solved is heard again.
  EXPECT_NE(f.Peli.Nykyinen_kohta, k);
  EXPECT_TRUE(Rivit(u"ääni"_s).contains(u"ääni %1 0"_s.arg(Leike(k))));
}

TEST_F(Saneluikkuna_test, väärä_sana_värittyy_kirjaimittain) {
  frmSanelu& f = Avaa();
  const int k = Kenttä(u"katten"_s);
  Kirjoita(f, k, u"katt"_s);
  Enter(f, k);
  EXPECT_FALSE(f.Peli.Valmis(k));
  EXPECT_EQ(Teksti(f, k), u"katt*"_s);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(Väri(f, k, p), Sanelun_tarkistus::Väri_oikein) << p;
  EXPECT_EQ(Väri(f, k, 4), Sanelun_tarkistus::Väri_väärin);
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{Kohta_(k), 3, 100}}));
  EXPECT_EQ(f.Peli.Väärin_lkm, 1);
  // The field stays open; the item is heard again after a wrong answer.
  EXPECT_EQ(f.Teksti(k).EditMode(), 0);
  EXPECT_TRUE(Rivit(u"ääni"_s).contains(u"ääni %1 0"_s.arg(Leike(k))));
  // The next letters typed are black again.
  f.Teksti(k).document().setSelStart(Teksti(f, k).size());
  platform::formtesting::typeKey(W(f, k), Qt::Key_E, u"e"_s);
  EXPECT_EQ(Väri(f, k, 5), 0);
}

// Every way back into a field whose answer the check found wrong shows that
// answer selected, so that the first letter replaces it; an arrow key,
// Home or End drops the selection and the old answer is edited where the
// caret goes. Each case starts with "xq" judged wrong in field 1.
TEST_F(Saneluikkuna_test, takaisin_väärään_vastaukseen_vanha_vastaus_on_valittuna) {
  const auto näppäin = [](frmSanelu& f, int avain, Qt::KeyboardModifiers vaihto = {}) {
    platform::formtesting::typeKey(W(f, f.Peli.Nykyinen_kohta), avain, avain == Qt::Key_Tab ? u"\t"_s : QString(), vaihto);
  };
  const auto tab = [näppäin](frmSanelu& f) { näppäin(f, Qt::Key_Tab); };
  const auto takaisin = [näppäin](frmSanelu& f) { näppäin(f, Qt::Key_Backtab, Qt::ShiftModifier); };
  constexpr int k = 1;
  struct Tapaus {
    const char* nimi;
    std::function<void(frmSanelu&)> tie;
    int avain;  // pressed after the way back, 0 none
    bool eteen;  // the letter goes in front of the old answer, else behind it
  };
  const Tapaus tapaukset[] = {
      {"right after the check", [](frmSanelu&) {}, 0, false},
      {"Tab away and Shift+Tab back", [&](frmSanelu& f) { tab(f), takaisin(f); }, 0, false},
      {"Shift+Tab away and Tab back", [&](frmSanelu& f) { takaisin(f), tab(f); }, 0, false},
      {"a click",
       [&](frmSanelu& f) {
         tab(f);
         platform::formtesting::desktopClick(W(f, k), W(f, k)->rect().center());
       },
       0, false},
      {"End", [](frmSanelu&) {}, Qt::Key_End, false},
      {"Home", [](frmSanelu&) {}, Qt::Key_Home, true},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    frmSanelu& f = Avaa();
    platform::formtesting::activate(f.widget());
    f.Teksti(k).SetFocus();
    Kirjoita(f, k, u"xq"_s);
    Enter(f, k);
    const QString vanha = Teksti(f, k);
    const auto värit = [&f] {
      QList<std::int32_t> v;
      for (int p = 0; p < f.Teksti(k).document().length(); ++p) v << Väri(f, k, p);
      return v;
    };
    const QList<std::int32_t> merkit = värit();
    ASSERT_FALSE(f.Peli.Valmis(k));
    ASSERT_TRUE(vanha.startsWith(u"xq"_s));
    t.tie(f);
    ASSERT_EQ(f.Peli.Nykyinen_kohta, k);
    const QString malli = mSanelu::Sanelurivit[std::size_t(k)].Teksti;
    if (t.avain == 0) {
      EXPECT_EQ(f.Teksti(k).document().selText(), vanha);
      EXPECT_EQ(värit(), merkit) << "the marks still show";
      Kirjoita(f, k, malli);
      EXPECT_EQ(Teksti(f, k), malli);
      Enter(f, k);
      EXPECT_TRUE(f.Peli.Valmis(k));
    } else {
      platform::formtesting::typeKey(W(f, k), t.avain);
      EXPECT_EQ(f.Teksti(k).document().selLength(), 0);
      Kirjoita(f, k, u"z"_s);
      EXPECT_EQ(Teksti(f, k), t.eteen ? u"z"_s + vanha : vanha + u"z"_s);
    }
    platform::formtesting::reset();
  }
}

TEST_F(Saneluikkuna_test, enter_tarkistaa_kaikki_täytetyt_kentät) {
  frmSanelu& f = Avaa();
  const int hus = Kenttä(u"hus"_s), hem = Kenttä(u"hem-"_s), anna = Kenttä(u"Anna"_s);
  Kirjoita(f, hus, u"huset"_s);  // an accepted alternative
  Kirjoita(f, hem, u"hem"_s);    // the hyphen comes by itself
  Kirjoita(f, anna, u"anna"_s);  // a capital counts
  Enter(f, hus);
  EXPECT_TRUE(f.Peli.Valmis(hus));
  EXPECT_TRUE(f.Peli.Valmis(hem));
  EXPECT_FALSE(f.Peli.Valmis(anna));
  EXPECT_EQ(Teksti(f, hem), u"hem-"_s);
  // In field order; no sound when more than one field was checked.
  std::vector<int> kentät{hus, hem, anna};
  std::sort(kentät.begin(), kentät.end());
  ASSERT_EQ(pisteet.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pisteet[i].kohta, Kohta_(kentät[i]));
  EXPECT_FALSE(Rivit(u"ääni"_s).contains(u"ääni %1 0"_s.arg(Leike(hus))));
}

TEST_F(Saneluikkuna_test, tyhjä_enter_ei_tarkista_mitään) {
  frmSanelu& f = Avaa();
  Kirjoita(f, 1, u"* *"_s);
  Enter(f, 0);
  EXPECT_TRUE(pisteet.empty());
  EXPECT_EQ(f.Peli.Nykyinen_kohta, 0);
  EXPECT_EQ(Teksti(f, 0), QString());
}

TEST_F(Saneluikkuna_test, viimeinen_kenttä_lopettaa_harjoituksen) {
  frmSanelu& f = Avaa();
  for (int k = 0; k < 4; ++k) {
    Kirjoita(f, k, mSanelu::Sanelurivit[std::size_t(k)].Teksti);
    Enter(f, k);
  }
  EXPECT_EQ(f.Peli.Oikein_lkm, 4);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Painikkeet[4].Tila, Painiketila::Pois);
  EXPECT_FALSE(f.Valinta(0).Visible());
  EXPECT_FALSE(f.Valinta(1).Visible());
  // A solved picture word shows its picture on its speaker.
  const int kuva = Kenttä(u"katten"_s);
  EXPECT_EQ(f.Kaiutin(kuva).Picture().pixelColor(2, 2), QColor(Qt::blue));
  // Enter in a finished field replays its clip and counts nothing.
  log().clear();
  pisteet.clear();
  Enter(f, 0);
  EXPECT_TRUE(pisteet.empty());
  EXPECT_EQ(Rivit(u"hiljaa"_s).size(), 1);
}

TEST_F(Saneluikkuna_test, lause_ilman_välimerkkejä_hyväksytään) {
  frmSanelu& f = Avaa(Lauseet());
  const int k = Kenttä(u"Kaffet är varmt."_s);
  Kirjoita(f, k, u"Kaffet  är varmt"_s);
  Enter(f, k);
  EXPECT_TRUE(f.Peli.Valmis(k));
  // Shown as the last accepted sentence that differs only in its marks.
  EXPECT_EQ(Teksti(f, k), u"Kaffet är varmt!"_s);
  EXPECT_EQ(&f.Teksti(k).Container(), &f.Palaute(k));
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{Kohta_(k), 7, 100}}));
}

TEST_F(Saneluikkuna_test, lauseen_virheet_merkitään_väreillä) {
  frmSanelu& f = Avaa(Lauseet());
  const int k = Kenttä(u"Jag heter Anna."_s);
  Kirjoita(f, k, u"Jag Anna"_s);
  Enter(f, k);
  EXPECT_EQ(Teksti(f, k), u"Jag * Anna"_s);
  EXPECT_EQ(Väri(f, k, 0), Sanelun_tarkistus::Väri_oikein);
  EXPECT_EQ(Väri(f, k, 4), Sanelun_tarkistus::Väri_väärin);
  EXPECT_EQ(Väri(f, k, 6), Sanelun_tarkistus::Väri_lähes);
  ASSERT_EQ(pisteet.size(), 1u);
  // 130 of 300: far from a near miss.
  EXPECT_EQ(pisteet[0], (Pistetapahtuma_kirjattu{Kohta_(k), 3, 100}));
  // What the check wrote is no new answer: Enter again checks nothing.
  pisteet.clear();
  Enter(f, k);
  EXPECT_TRUE(pisteet.empty());
}

TEST_F(Saneluikkuna_test, erikoiskirjaimet_ja_ohitetut_pikanäppäimet) {
  frmSanelu& f = Avaa();
  QWidget* w = W(f, 0);
  platform::formtesting::typeKey(w, Qt::Key_S, u"\x13"_s, Qt::ControlModifier);
  platform::formtesting::typeKey(w, Qt::Key_C, u"\x03"_s, Qt::ControlModifier);
  platform::formtesting::typeKey(w, Qt::Key_C, u"\x03"_s, Qt::ControlModifier | Qt::ShiftModifier);
  platform::setCapsLockForTests(1);
  platform::formtesting::typeKey(w, Qt::Key_O, u"\x0f"_s, Qt::ControlModifier);
  platform::formtesting::typeKey(w, Qt::Key_A, u"\x01"_s, Qt::ControlModifier);
  EXPECT_EQ(Teksti(f, 0), u"ßçÇŒ"_s);
}

// A held key: the one-line field shows every letter it holds (one line,
// the caret in sight), Enter judges that text, and a field cleared with
// Home, Shift+End and BackSpace holds nothing.
TEST_F(Saneluikkuna_test, pidetty_näppäin_näkyy_kuten_se_tarkistetaan) {
  frmSanelu& f = Avaa(Lauseet());
  const int k = Kenttä(u"Jag heter Anna."_s);
  ASSERT_GE(k, 0);
  platform::RichTextControl& kenttä = f.Teksti(k);
  QWidget* w = W(f, k);
  for (int i = 0; i < 60; ++i) {
    QKeyEvent alas(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, u"b"_s, i > 0);
    QCoreApplication::sendEvent(w, &alas);
  }
  QKeyEvent ylös(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, u"b"_s);
  QCoreApplication::sendEvent(w, &ylös);
  const QString kirjoitettu = Teksti(f, k);
  EXPECT_EQ(kirjoitettu, QString(kenttä.MaxLength(), u'b'));
  EXPECT_EQ(kenttä.document().lineCount(), 1);
  const QRectF kohdistin = kenttä.PlaceOf(kenttä.document().caretPosition());
  EXPECT_GE(kohdistin.left(), 0);
  EXPECT_LE(kohdistin.right(), kenttä.Width());
  platform::formtesting::typeKey(w, Qt::Key_Home);
  platform::formtesting::typeKey(w, Qt::Key_End, {}, Qt::ShiftModifier);
  EXPECT_EQ(kenttä.document().selText(), kirjoitettu);
  platform::formtesting::typeKey(w, Qt::Key_Backspace, u"\b"_s);
  EXPECT_EQ(Teksti(f, k), QString());
  Kirjoita(f, k, u"Jag heter Anna."_s);
  EXPECT_EQ(kenttä.document().lineCount(), 1);
  Enter(f, k);
  EXPECT_TRUE(f.Peli.Valmis(k));
}

TEST_F(Saneluikkuna_test, vastauskenttään_voi_liittää) {
  frmSanelu& f = Avaa(Lauseet());
  QApplication::clipboard()->setText(u"Jag heter\nAnna."_s);
  platform::formtesting::typeKey(W(f, 0), Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
  EXPECT_EQ(Teksti(f, 0), u"Jag heter Anna."_s);
}

// Every way the desktop pastes reaches an answer field: the paste keys take
// the clipboard, the middle click the text selected anywhere on the desktop,
// a drop the text dragged from another program.
TEST_F(Saneluikkuna_test, vastauskenttä_ottaa_jokaisen_liitoksen) {
  frmSanelu& f = Avaa(Lauseet());
  QClipboard* leikepöytä = QApplication::clipboard();
  leikepöytä->setText(u"Jag heter Anna."_s);
  // The test screen keeps no selection of the desktop's: it is given.
  if (leikepöytä->supportsSelection()) leikepöytä->setText(u"Kaffet är varmt."_s, QClipboard::Selection);
  else platform::setDesktopSelectionForTests(u"Kaffet är varmt."_s);
  struct Pois {
    ~Pois() { platform::setDesktopSelectionForTests(std::nullopt); }
  } pois;
  struct Tapa {
    const char* nimi;
    std::function<void(QWidget*)> liitä;
    QString odotettu;
  };
  const Tapa tavat[] = {
      {"Ctrl+V", [](QWidget* w) { platform::formtesting::typeKey(w, Qt::Key_V, u"\x16"_s, Qt::ControlModifier); },
       u"Jag heter Anna."_s},
      {"Shift+Insert", [](QWidget* w) { platform::formtesting::typeKey(w, Qt::Key_Insert, {}, Qt::ShiftModifier); },
       u"Jag heter Anna."_s},
      {"middle click", [](QWidget* w) { testsupport::desktop::click(w, {4, 4}, Qt::MiddleButton); },
       u"Kaffet är varmt."_s},
      {"text dropped from another program",
       [](QWidget* w) {
         QMimeData teksti;
         teksti.setText(u"Jag bor i Åbo."_s);
         QDragEnterEvent tulo(QPoint(4, 4), Qt::CopyAction | Qt::MoveAction, &teksti, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(w, &tulo);
         EXPECT_TRUE(tulo.isAccepted());
         QDropEvent pudotus(QPointF(4, 4), Qt::CopyAction | Qt::MoveAction, &teksti, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(w, &pudotus);
         // Copied: the program it came from keeps it.
         EXPECT_EQ(pudotus.dropAction(), Qt::CopyAction);
       },
       u"Jag bor i Åbo."_s},
  };
  int i = 0;
  for (const Tapa& t : tavat) {
    const int k = i++ % f.Teksti.Count();
    f.Teksti(k).document().setText(QString());
    t.liitä(W(f, k));
    EXPECT_EQ(Teksti(f, k), t.odotettu) << t.nimi;
  }
}

TEST_F(Saneluikkuna_test, sarkain_siirtää_seuraavaan_avoimeen) {
  frmSanelu& f = Avaa();
  Kirjoita(f, 1, mSanelu::Sanelurivit[1].Teksti);
  Enter(f, 1);
  ASSERT_TRUE(f.Peli.Valmis(1));
  f.Peli.Nykyinen_kohta = 0;
  f.Peli.Edellinen_kohdistus = 0;
  log().clear();
  platform::formtesting::typeKey(W(f, 0), Qt::Key_Tab);
  // Field 1 is finished: Tab goes on to field 2, stopping what sounds.
  EXPECT_EQ(f.Peli.Nykyinen_kohta, 2);
  EXPECT_EQ(Rivit(u"hiljaa"_s).size(), 1);
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni %1 1"_s.arg(Leike(2))});
  EXPECT_DOUBLE_EQ(f.Valinta(0).Top(), f.Palaute(2).Top() - 50);
}

TEST_F(Saneluikkuna_test, kaiuttimet_valitsevat_ja_toistavat) {
  frmSanelu& f = Avaa();
  Napsauta(f.Kaiutin(3));
  EXPECT_EQ(f.Peli.Nykyinen_kohta, 3);
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni %1 1"_s.arg(Leike(3))});
  EXPECT_EQ(&f.Valinta(1).Container(), &f.Kuvapaneeli(1));
  EXPECT_EQ(f.Valintakuva.Tag(), u"3"_s);
  // The current field's speaker (or its enlarged picture) replays.
  log().clear();
  Napsauta(f.Valintakuva);
  EXPECT_EQ(Äänet(), (QStringList{u"hiljaa"_s, u"hiljaa"_s, u"ääni %1 1"_s.arg(Leike(3))}));
}

TEST_F(Saneluikkuna_test, kaiutin_ei_toimi_ennen_ajastinta) {
  frmSanelu& f = Avaa(Sanat(), false);
  Napsauta(f.Kaiutin(2));
  EXPECT_EQ(f.Peli.Nykyinen_kohta, 0);
  EXPECT_TRUE(Rivit(u"ääni"_s).isEmpty());
}

TEST_F(Saneluikkuna_test, sanavalikko_ja_valmiin_kentän_hakusana) {
  frmSanelu& f = Avaa();
  const int k = Kenttä(u"hus"_s);
  Kirjoita(f, k, u"hus"_s);
  Enter(f, k);
  Valikko();
  Napsauta(f.Teksti(k), Qt::RightButton);
  EXPECT_EQ(f.Hakusana, u"suomeksi"_s);
  // An item without topics of its own lists the exercise's.
  EXPECT_EQ(näytetty_valikko, u"&Kuuntele|&Sanakirja|Kieli&oppiaiheet[aihe -1.0]|&Apunäyttö"_s);
  // An unfinished field gives no hint; a disabled dictionary has no entry.
  PalkkiTila().Sanakirja_Disable();
  Napsauta(f.Teksti((k + 1) % 4), Qt::RightButton);
  EXPECT_EQ(f.Hakusana, QString());
  EXPECT_EQ(näytetty_valikko, u"&Kuuntele|Kieli&oppiaiheet[aihe -1.0]|&Apunäyttö"_s);
}

TEST_F(Saneluikkuna_test, vihjeet_leijuttaessa) {
  frmSanelu& f = Avaa();
  Liiku(f.Teksti(2));
  EXPECT_EQ(log(), (QStringList{u"ohjeteksti 2 vihje|0 0 0 0"_s, u"kohtavihje vihje|0 0 0"_s}));
  log().clear();
  Liiku(f.Paneeli);
  EXPECT_EQ(Rivit(u"tilarivi"_s), QStringList{u"tilarivi 0.0 0.0 0 0 Kuuntele ja kirjoita"_s});
}

TEST_F(Saneluikkuna_test, sanakirja_kohdistimen_sanalle_ja_valinnalle) {
  frmSanelu& f = Avaa(Lauseet());
  Kirjoita(f, 0, u"Jag heter"_s);
  f.Teksti(0).document().setSelStart(5);
  f.ppSanakirja();
  f.Teksti(0).document().select(0, 3);
  f.ppSanakirja();
  EXPECT_EQ(Rivit(u"sanakirja"_s), (QStringList{u"sanakirja heter 2 0 |"_s, u"sanakirja Jag 2 0 |"_s}));
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{Kohta_(0), 5, 100}, {Kohta_(0), 5, 100}}));
}

TEST_F(Saneluikkuna_test, apunäyttö_kohdan_tiedoista) {
  frmSanelu& f = Avaa(Lauseet());
  f.Peli.Nykyinen_kohta = Kenttä(u"Kaffet är varmt."_s);
  f.ppApunäyttö();
  EXPECT_EQ(apusivu.Ratkaisu, u"Kaffet är varmt."_s);
  EXPECT_EQ(apusivu.Ratkaisun_ääni, 704);
  EXPECT_EQ(apusivu.Lisävihje, u"vihje"_s);
  EXPECT_EQ(apusivu.Kohdan_aihelista, QStringList{u"1.2"_s});
  EXPECT_EQ(apusivu.Vaihtoehdot, (QStringList{QString(), u"Kaffet är varmt!"_s}));
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{Kohta_(f.Peli.Nykyinen_kohta), 4, 100}}));
}

TEST_F(Saneluikkuna_test, kuuntelu_myös_testitilassa) {
  frmSanelu& f = Avaa();
  mAsetukset::Tuotevakiot.Testitila = -1;
  f.ppKuuntelu();
  EXPECT_EQ(Äänet(), (QStringList{u"hiljaa"_s, u"ääni %1 1"_s.arg(Leike(0))}));
  EXPECT_TRUE(pisteet.empty());
}

TEST_F(Saneluikkuna_test, edellinen_ja_seuraava_rakentavat_kentät_uudelleen) {
  Kurssitaulu(8);
  Kirjoita_harjoitus(7, Sanat());
  Kirjoita_harjoitus(5, sanelutesti::Sanelu({Kohta{u"x"_s, {}, {}, 0, 0}}, {}, u"yhdistely"_s));
  Kirjoita_harjoitus(3, Lauseet());
  frmSanelu& f = Avaa();
  Kirjoita(f, 0, mSanelu::Sanelurivit[0].Teksti);
  Enter(f, 0);
  log().clear();
  f.ppEdellinenharjoitus();
  EXPECT_EQ(mSanelu::Harjoitusnumero, 3);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, u"3"_s);
  ASSERT_EQ(f.Teksti.Count(), 3);
  EXPECT_EQ(f.Kaiutin.Count(), 3);
  EXPECT_FALSE(f.Kuvapaneeli(1).Visible());
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(f.Teksti(k).Enabled()) << k;
    EXPECT_EQ(f.Teksti(k).EditMode(), 0) << k;
    EXPECT_EQ(&f.Teksti(k).Container(), &f.Paneeli) << k;
    EXPECT_EQ(Teksti(f, k), QString()) << k;
  }
  EXPECT_FALSE(f.Peli.Valmis(0));
  EXPECT_EQ(f.Peli.Oikein_lkm, 0);
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni %1 1"_s.arg(Leike(0))});
  f.ppSeuraavaharjoitus();
  EXPECT_EQ(mSanelu::Harjoitusnumero, 7);
  EXPECT_EQ(f.Teksti.Count(), 4);
}

TEST_F(Saneluikkuna_test, poistu_palaa_ja_exit_lopettaa) {
  frmSanelu& f = Avaa();
  mSounds::Lopetuskello().Aseta_Enabled(true);
  EXPECT_THROW(f.ppExit(), platform::ProgramEnded);
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
  EXPECT_TRUE(mVxPalkkiKoodi::Ikkuna_suljetaan);
  platform::formtesting::reset();
  frmSanelu& g = Avaa();
  g.ppPoistu();
  EXPECT_EQ(platform::forms::find(u"frmSanelu"_s), nullptr);
}

TEST_F(Saneluikkuna_test, kuvat_demoharjoituksista) {
  using testsupport::boundsOf;
  using testsupport::countPixels;
  // The marks as the boxes show them: right green 0x8000, near dark yellow
  // 0xC0C0, wrong red 0xC0 (laid out 0xBBGGRR).
  const testsupport::PixelTest vihreä = testsupport::nearColour(QColor(0, 128, 0), 24),
                               keltainen = testsupport::nearColour(QColor(192, 192, 0), 24),
                               punainen = testsupport::nearColour(QColor(192, 0, 0), 24);
  Demo(15);
  mSanelu::Harjoitusnumero = 15;
  Aloita_harjoitus(Harjoitustyyppi::Kuuntelu);
  frmSanelu& f = platform::forms::Load<frmSanelu>();
  f.Show();
  f.TimerFocus.fire();
  ASSERT_EQ(f.Teksti.Count(), 6);
  const QImage tyhjä = Näkymä(f);
  Kirjoita(f, 0, mSanelu::Sanelurivit[0].Teksti);
  Enter(f, 0);
  Kirjoita(f, 1, u"en bat"_s);
  Enter(f, 1);
  EXPECT_TRUE(f.Peli.Valmis(0));
  const QImage sanat = Näkymä(f);
  testsupport::toGallery(sanat, u"dictation_window_words.png"_s);
  // The solved word all green; its speaker shows the word's own picture
  // where the unsolved ones show the speaker.
  const QRect eka = Ikkunassa(f, f.Teksti(0)), toka = Ikkunassa(f, f.Teksti(1));
  EXPECT_EQ(Teksti(f, 0), mSanelu::Sanelurivit[0].Teksti);
  EXPECT_GT(countPixels(sanat, eka, vihreä), 100);
  EXPECT_EQ(countPixels(sanat, eka, punainen), 0);
  const QRect ratkaistu = Ikkunassa(f, f.Kaiutin(0)), avoin = Ikkunassa(f, f.Kaiutin(2));
  ASSERT_EQ(ratkaistu.size(), avoin.size());
  const QImage kuva = sanat.copy(ratkaistu), kaiutin = sanat.copy(avoin);
  int eroja = 0;
  for (int y = 0; y < kuva.height(); ++y)
    for (int x = 0; x < kuva.width(); ++x) eroja += kuva.pixel(x, y) != kaiutin.pixel(x, y);
  EXPECT_GT(eroja, kuva.width() * kuva.height() / 10);
  EXPECT_EQ(kaiutin, tyhjä.copy(avoin));
  // The wrong word as typed, its wrong letter red among green ones; no "*"
  // as it is as long as the model.
  EXPECT_EQ(Teksti(f, 1), u"en bat"_s);
  EXPECT_GT(countPixels(sanat, toka, vihreä), 100);
  EXPECT_GT(countPixels(sanat, toka, punainen), 20);
  // The unanswered boxes show nothing.
  for (int k = 2; k < 6; ++k) EXPECT_EQ(countPixels(sanat, Ikkunassa(f, f.Teksti(k)), testsupport::isDark), 0) << k;
  platform::formtesting::reset();
  mSanelu::Nollaa();

  Demo(7);
  mSanelu::Harjoitusnumero = 7;
  frmSanelu& g = platform::forms::Load<frmSanelu>();
  g.Show();
  g.TimerFocus.fire();
  Kirjoita(g, 0, mSanelu::Sanelurivit[0].Teksti);
  Enter(g, 0);
  Kirjoita(g, 1, u"Hunden sover sängen"_s);
  Enter(g, 1);
  const QImage lauseet = Näkymä(g);
  testsupport::toGallery(lauseet, u"dictation_window_sentences.png"_s);
  // The right sentence green; the other marked word by word: its right
  // words green, a red "*" where a word is missing, the nearly right word
  // dark yellow, in that order from the left.
  EXPECT_TRUE(g.Peli.Valmis(0));
  EXPECT_FALSE(g.Peli.Valmis(1));
  const QRect oikea = Ikkunassa(g, g.Teksti(0)), merkitty = Ikkunassa(g, g.Teksti(1));
  EXPECT_GT(countPixels(lauseet, oikea, vihreä), 200);
  EXPECT_EQ(countPixels(lauseet, oikea, punainen), 0);
  EXPECT_EQ(Teksti(g, 1).simplified(), u"Hunden sover * sängen"_s);
  const QRect v = boundsOf(lauseet, merkitty, vihreä), p = boundsOf(lauseet, merkitty, punainen),
              k = boundsOf(lauseet, merkitty, keltainen);
  ASSERT_FALSE(v.isEmpty());
  ASSERT_FALSE(p.isEmpty());
  ASSERT_FALSE(k.isEmpty());
  EXPECT_LT(v.right(), p.left());
  EXPECT_LT(p.right(), k.left());
}

// --- The hover frame ---------------------------------------------------

class frmKehys : public platform::Form {
public:
  frmKehys() : Form(u"frmKehys"_s), Paneeli(*this), Kuva(*this), OL_Panel(*this), Viiva(*this) {
    Move(0, 0, 9000, 6000);
    Paneeli.Move(0, 0, 6000, 4000);
    Kuva.Add(0, Paneeli).Move(500, 600, 400, 300);
    Kuva.Add(1, Paneeli).Move(2000, 600, 1000, 500);
    OL_Panel.Move(0, 0, 9000, 5000);
    for (int i = 0; i < 4; ++i) Viiva.Add(i, *this).setVisible(false);
    for (int i = 4; i < 8; ++i) Viiva.Add(i, Paneeli).setVisible(false);
  }
  platform::PictureBox Paneeli;
  platform::ControlArray<platform::PictureBox> Kuva;
  platform::PictureBox OL_Panel;
  platform::ControlArray<platform::LineControl> Viiva;
};

class Kehys : public testing::Test {
protected:
  void SetUp() override { platform::formtesting::reset(); }
  void TearDown() override { platform::formtesting::reset(); }
};

TEST_F(Kehys, kehys_kontrollin_ympäri_ja_piiloon) {
  frmKehys& f = platform::forms::Load<frmKehys>();
  const mSanelu::Kehysviivat viivat{&f.Viiva, &f.OL_Panel};
  // A control 400 wide gets 15 twips of margin, in the lines of its own
  // container; the thickness is 0.2 % of the panel's height.
  mSanelu::Piirrä_kehys(viivat, f.Kuva(0), -1);
  EXPECT_FALSE(f.Viiva(0).Visible());
  const platform::LineControl& ylä = f.Viiva(4);
  EXPECT_TRUE(ylä.Visible());
  EXPECT_EQ((std::vector<double>{ylä.X1(), ylä.Y1(), ylä.X2(), ylä.Y2()}), (std::vector<double>{485, 585, 915, 585}));
  EXPECT_EQ(ylä.BorderWidth(), 10);
  EXPECT_DOUBLE_EQ(f.Viiva(6).Y1(), 600 + 300 + 15 - 10);
  // 1000 wide: 30.
  mSanelu::Piirrä_kehys(viivat, f.Kuva(1), -1);
  EXPECT_DOUBLE_EQ(f.Viiva(4).X1(), 1970);
  // Hiding hides the first group; a window without lines changes nothing.
  for (int i = 0; i < 4; ++i) f.Viiva(i).setVisible(true);
  mSanelu::Piirrä_kehys(viivat, f.Kuva(1), 0);
  EXPECT_FALSE(f.Viiva(0).Visible());
  mSanelu::Piirrä_kehys({}, f.Kuva(1), -1);
}

}  // namespace
