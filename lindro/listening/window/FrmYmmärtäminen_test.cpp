// The comprehension window offscreen, driven by its events, keys and timer
// ticks: the load with its questions, choices and task buttons, checking
// with Enter and double-click, the pause and the end, the reading text and
// its scroll bar, the player and its slider, the toolbar.
#include "lindro/listening/window/FrmYmmärtäminen.h"

#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/shell/mAsetukset.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "lindro/button/Näppäintesti.h"
#include "lindro/listening/Kuuntelutesti.h"
#include "lindro/listening/Ymmärtämisen_soitin.h"
#include "platform/cipher/textcipher.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QRegularExpression>

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;
namespace V = Ymmärtämisvärit;

// Replaces the player's services with fakes steered by soittaa and sijainti, and loads an exercise
// of five rows. A row with question text opens a new question, so Kuka? gets two choices and
// Missä? three.
class Ymmärtämisikkuna : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mKummankuulet::Nollaa();
    mHarjoitukset::Nykyinen_otsikko = u"7. Lue"_s;
    mHarjoitukset::Nykyinen_harjoitus = 6;  // clip record 379
    auto& p = Ymmärtämisen_soitin::Palvelut;
    p.Avaa_tekstitiedosto = [] { return true; };
    p.Soita = [](const QString& tunnus, std::int16_t tietue) {
      log() << u"soita %1 %2"_s.arg(tunnus).arg(tietue);
    };
    // The fakes read the members at call time, so a test can stop the playback or move the
    // position between two ticks. They hold this fixture's pointer and must not be called after
    // the test has ended.
    p.Soittaa = [this] { return soittaa; };
    p.Tiedosto_soittimessa = [] { return true; };
    p.Sijainti = [this] { return sijainti; };
    p.Soitettu_väli = [] { return std::pair{1000, 11000}; };
    kuuntelutesti::Harjoitus({{u"oikea1"_s, u"x"_s, u"Kuka?"_s, u"1"_s}, {u"väärä1"_s, {}, {}, u"2"_s},
                              {u"oikea2"_s, {}, u"Missä?"_s, u"3"_s}, {u"väärä2"_s, {}, {}, u"4"_s},
                              {u"toinen2"_s, {}, {}, u"5"_s}});
  }
  // Runs in the opposite order to SetUp, with the base fixture's own teardown last.
  void TearDown() override {
    platform::formtesting::reset();
    mKummankuulet::Nollaa();
    Ymmärtämisen_soitin::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }
  // Opens the window as the reading sub-kind (1), which shows the text, or the listening one (2).
  // The score service is replaced before Show, so the window's own events already record into
  // pisteet, always with 100 as the third value.
  FrmYmmärtäminen& Avaa(std::int16_t alityyppi) {
    mHarjoitukset::Nykyinen_alityyppi = alityyppi;
    Aloita_harjoitus(Harjoitustyyppi::LK_ymmärtäminen);
    FrmYmmärtäminen& f = platform::forms::Load<FrmYmmärtäminen>();
    f.Peli.Palvelut().Pisteytä = [this](std::int16_t k, std::int16_t t) { pisteet.push_back({k, t, 100}); };
    f.Show();
    platform::DoEvents();
    // Drops what loading and showing logged, so that a test sees just the entries of its own
    // steps.
    log().clear();
    return f;
  }
  // Finds a choice by its caption, so the tests do not depend on which index it was given. Hidden
  // elements are skipped, and -1 means that no visible choice matches.
  static int Valinta(FrmYmmärtäminen& f, const QString& teksti) {
    for (int i = 0; i <= f.Vaihtoehto.UBound(); ++i)
      if (f.Vaihtoehto(i).Visible() && f.Vaihtoehto(i).Caption() == teksti) return i;
    return -1;
  }
  bool soittaa = true;
  std::int32_t sijainti = 0;
};

// Answers the first question wrongly and then rightly, and the second rightly at once, which ends
// the exercise.
TEST_F(Ymmärtämisikkuna, TehtävätValitaanJaTarkistetaan) {
  FrmYmmärtäminen& f = Avaa(2);
  EXPECT_EQ(f.NumeroNappi.Count(), 2);
  EXPECT_EQ(f.Kysymys.Caption(), u"Kuka?"_s);
  EXPECT_EQ(f.Vaihtoehto.Count(), 3);
  EXPECT_FALSE(f.Vaihtoehto(2).Visible());  // two choices here, three in the next
  EXPECT_FALSE(f.Teksti.Visible());
  EXPECT_EQ(f.NumeroNappi(1).TopColor(), V::Keltainen);
  EXPECT_EQ(f.NumeroNappi(1).TopTextColor(), V::Tummansininen);
  EXPECT_EQ(f.NumeroNappi(2).TopColor(), V::Valkoinen);
  EXPECT_EQ(f.NumeroNappi(2).TopTextColor(), V::Harmaa);
  // Round task buttons without a frame band, their face in the look's colour.
  for (int k : {1, 2}) {
    Näppäin& n = f.NumeroNappi(k);
    EXPECT_EQ(n.TopText(), QString::number(k));
    EXPECT_EQ(n.FrameRounding(), 100);
    EXPECT_EQ(n.FrameColor(), 0xC0C0C0);
    EXPECT_DOUBLE_EQ(n.FrameWidth(), 0);
    EXPECT_FALSE(n.TopPicture());
    EXPECT_GE(n.TopTextFontSize(), 8);
  }
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(f.NumeroNappi(1)), QColor(255, 255, 0)));
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(f.NumeroNappi(2)), Qt::white));

  // A click just selects the choice; Enter then checks it.
  Napsauta(f.Vaihtoehto(Valinta(f, u"väärä1"_s)));
  int enter = 13;
  f.Form_KeyPress(enter);
  EXPECT_EQ(f.Vaihtoehto(Valinta(f, u"väärä1"_s)).BackColor(), V::Punainen);
  EXPECT_TRUE(f.TimerUusiTehtävä.Enabled());
  int oikealle = 39;
  f.Form_KeyDown(oikealle, 0);  // keys wait for the pause
  EXPECT_EQ(f.Kysymys.Caption(), u"Kuka?"_s);
  // The tick is raised by hand, so the test does not wait for the pause. After a wrong answer the
  // same question stays open for another try, here by a double-click, which selects and checks in
  // one go.
  f.TimerUusiTehtävä.Timer();
  Kaksoisnapsauta(f.Vaihtoehto(Valinta(f, u"oikea1"_s)));
  EXPECT_EQ(f.NumeroNappi(1).TopColor(), V::Vihreä);
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(f.NumeroNappi(1)), QColor(0, 128, 0)));
  // After a right answer the tick moves on to the next question.
  f.TimerUusiTehtävä.Timer();
  EXPECT_EQ(f.Kysymys.Caption(), u"Missä?"_s);
  EXPECT_TRUE(f.Vaihtoehto(2).Visible());

  // Down is pressed until oikea2 is the selected choice, wherever it was placed. The code is set
  // to 40 again for each further press, because Form_KeyDown takes it by reference and may change
  // it.
  int alas = 40;
  f.Form_KeyDown(alas, 0);
  while (f.Vaihtoehto(f.Peli.Valittu_vaihtoehto).Caption() != u"oikea2"_s) f.Form_KeyDown(alas = 40, 0);
  f.Form_KeyPress(enter = 13);
  f.TimerUusiTehtävä.Timer();
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  // One entry per check, led by the question number: 3 is logged for the wrong answer and 7 for a
  // right one.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 3, 100}, {1, 7, 100}, {2, 7, 100}}));
  // The row ends with two right answers, one wrong and the exercise's heading.
  EXPECT_TRUE(Rivit(u"tilarivi"_s).last().endsWith(u" 2 1 7. Lue"_s));
}

// Moving by a task button checks nothing, so the question left behind goes back to white instead
// of the green of a solved one.
TEST_F(Ymmärtämisikkuna, TehtävänappiVaihtaaTehtävän) {
  FrmYmmärtäminen& f = Avaa(2);
  näppäintesti::Napsauta(f.NumeroNappi(2));
  EXPECT_EQ(f.Kysymys.Caption(), u"Missä?"_s);
  EXPECT_EQ(f.NumeroNappi(2).TopColor(), V::Keltainen);
  EXPECT_EQ(f.NumeroNappi(1).TopColor(), V::Valkoinen);
}

TEST_F(Ymmärtämisikkuna, HarjoituksenKuvaNäkyy) {
  mMain::Paketit.TJ = testipaketit::Kirjoita(kansio, u"TJlin.KIZ"_s,
                                             testipaketit::Paketti({{u"metsä.jpg"_s, Kuva(Qt::darkGreen, 60, 80)}}));
  // Ties exercise 6, the current one from SetUp, to the picture packed above as metsä.jpg.
  mKuvaKäsittely::Kuvanimet = {{6, u"metsä"_s}};
  for (std::int16_t alityyppi : {1, 2}) {
    FrmYmmärtäminen& f = Avaa(alityyppi);
    const QImage kuva = f.Piirroskuva.Image();
    ASSERT_FALSE(kuva.isNull()) << alityyppi;
    EXPECT_TRUE(näppäintesti::Lähes(kuva.pixelColor(5, 5), Qt::darkGreen)) << alityyppi;
    // Each pass needs a window loaded under its own sub-kind, so this one goes before the next is
    // opened.
    platform::forms::Unload(f);
  }
  // The name table is global and would otherwise carry over to later tests.
  mKuvaKäsittely::Kuvanimet.clear();
}

// The picture is stretched over its frame, so the demo's pictures are drawn
// in the shape of the frame of their exercise's kind on the 4:3 school
// screens: a round sun stays round.
TEST_F(Ymmärtämisikkuna, DemonKuvaOnKehyksensäMuotoinen) {
  const QSize ruutu = QGuiApplication::primaryScreen()->size();
  // Compares the ratio in whole numbers: 1024 x 768 passes, as 1024 * 3 and 768 * 4 are both 3072.
  if (ruutu.width() * 3 != ruutu.height() * 4) GTEST_SKIP() << "not a 4:3 screen";
  const std::pair<std::int16_t, QString> kuvat[] = {{1, u"emma"_s}, {2, u"sjo"_s}};
  for (const auto& [alityyppi, nimi] : kuvat) {
    QFile lähde(QStringLiteral(ORVI_LINDRO_CONTENT "/Kuvat/TJ/") + nimi + u".jpg.svg"_s);
    ASSERT_TRUE(lähde.open(QIODevice::ReadOnly)) << nimi.toStdString();
    const QRegularExpressionMatch koko =
        QRegularExpression(u"<svg[^>]* width=\"(\\d+)\" height=\"(\\d+)\""_s).match(QString::fromUtf8(lähde.readAll()));
    ASSERT_TRUE(koko.hasMatch()) << nimi.toStdString();
    FrmYmmärtäminen& f = Avaa(alityyppi);
    const double kehys = f.Piirroskuva.Width() / f.Piirroskuva.Height();
    const double kuva = koko.captured(1).toDouble() / koko.captured(2).toDouble();
    // Compares the two shapes, not their sizes, and lets them differ by a tenth. A 400 x 300
    // picture in a frame of ratio 1.4 gives 1.333 / 1.4 = 0.95 and passes.
    EXPECT_NEAR(kuva / kehys, 1.0, 0.1) << nimi.toStdString() << " frame " << kehys << " picture " << kuva;
    platform::forms::Unload(f);
  }
}

TEST_F(Ymmärtämisikkuna, SoitinAlkaaLiukusäätimenKohdalta) {
  mAsetukset::Kansiot.Kuvat = kansio.programPath();
  // The two pictures differ in colour, so the face colours checked below tell which picture each
  // button got.
  testipaketit::Kirjoita(kansio, u"muu.kiz"_s,
                         testipaketit::Paketti({{u"play.jpg"_s, Kuva(Qt::green)}, {u"stop.jpg"_s, Kuva(Qt::red)}}));
  FrmYmmärtäminen& f = Avaa(2);
  EXPECT_TRUE(f.mci_slider.Visible());
  // Play and stop are picture buttons; the element between them stays hidden.
  ASSERT_TRUE(f.Kuuntelu_Näppäin.exists(1));
  EXPECT_FALSE(f.Kuuntelu_Näppäin(1).Visible());
  EXPECT_TRUE(f.Kuuntelu_Näppäin(2).Visible());
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(f.Kuuntelu_Näppäin(0)), Qt::green));
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(f.Kuuntelu_Näppäin(2)), Qt::red));
  EXPECT_TRUE(f.Kuuntelu_Näppäin(0).TopText().isEmpty());
  EXPECT_EQ(f.Kuuntelu_Näppäin(0).ToolTipTeksti(), mViestit::Hae_viesti(374));
  näppäintesti::Napsauta(f.Kuuntelu_Näppäin(0));
  EXPECT_EQ(log(), QStringList{u"soita 3790001 379"_s});
  EXPECT_TRUE(f.mci_timer.Enabled());
  f.mci_slider.setMax(10);
  // The fake clip runs from 1000 to 11000, so 6000 is half way: (6000 - 1000) / 10000 of the
  // slider's maximum 10 gives 5.
  sijainti = 6000;
  f.mci_timer.Timer();
  EXPECT_EQ(f.mci_slider.Value(), 5);
  // The timer is not stopped from outside: the first tick that finds the player silent turns it
  // off.
  soittaa = false;
  f.mci_timer.Timer();
  EXPECT_FALSE(f.mci_timer.Enabled());
  log().clear();
  f.ppKuuntelu();
  EXPECT_EQ(log(), (QStringList{u"hiljaa"_s, u"soita 3790005 379"_s}));  // no clip record here: no walk back
  EXPECT_TRUE(pisteet.empty());  // playback is not scored
}

TEST_F(Ymmärtämisikkuna, LukutekstiSivunaJaVierityspalkki) {
  mAsetukset::Tuotevakiot.Kielitunnus = u"lin"_s;
  QString pitkä;
  // Two hundred lines make the text taller than its page, so the scroll bar has a range to move
  // in.
  for (int i = 0; i < 200; ++i) pitkä += u"Rad %1 i texten.\n"_s.arg(i);
  kansio.write(u"Tehtavat/lin006.sal"_s, platform::encipherText(pitkä));
  FrmYmmärtäminen& f = Avaa(1);
  ASSERT_TRUE(f.Teksti.Visible());
  EXPECT_TRUE(f.Teksti.document().Text().startsWith(u"\nRad 0"_s));
  EXPECT_TRUE(f.TX_Scrolli.Visible());
  EXPECT_GT(f.TX_Scrolli.Max(), 0);
  EXPECT_LE(f.Teksti.Zoom(), 100);
  f.TX_Scrolli.setValue(2);  // 200 twips from 0: the text stays
  EXPECT_EQ(f.Teksti.ScrollPosition(), 0);
  // One step of the bar is 100 twips. The text still stands at 0, so value 3 is 300 away and moves
  // it, where 200 did not.
  f.TX_Scrolli.setValue(3);
  EXPECT_EQ(f.Teksti.ScrollPosition(), 300);
  f.ppSanakirja();
  EXPECT_EQ(Rivit(u"sanakirja"_s), QStringList{u"sanakirja  1 0 |"_s});
  f.ppApunäyttö();
  EXPECT_EQ(apusivu.Ratkaisu, u"oikea1"_s);
  EXPECT_EQ(apusivu.Kysymys, u"Kuka?"_s);
  EXPECT_EQ(apusivu.Lisäteksti, f.Peli.Kysymys().Lisäteksti);
  EXPECT_TRUE(apusivu.Lisävihje.isEmpty());
  EXPECT_TRUE(apusivu.Lisävihje2.isEmpty());
  // Opening the dictionary logs 5 and the help page 4, both for question 1, in the order they were
  // called.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 5, 100}, {1, 4, 100}}));
  f.ppPalaa();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<FrmYmmärtäminen>(), nullptr);
}

// An exercise without questions shows a message and leaves no window behind. Avaa is not used, as
// it goes on to use the loaded window's model and log.
TEST_F(Ymmärtämisikkuna, IlmanKysymystäIlmoittaaJaSulkeutuu) {
  kuuntelutesti::Harjoitus({});
  // The answer is scripted before the load, since the message may come up at any point from there
  // on.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tehtävää ei saada ladattua!"_s);
  mHarjoitukset::Nykyinen_alityyppi = 2;
  FrmYmmärtäminen& f = platform::forms::Load<FrmYmmärtäminen>();
  f.Show();
  platform::DoEvents();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(platform::forms::Loaded<FrmYmmärtäminen>(), nullptr);
}

}  // namespace
