// Lindro's speed game window offscreen, driven by its events: the layout,
// a turn lit by the timer and pressed with keys and the mouse, the end of a
// turn into a continuation attempt, right and wrong words, the game over
// with the best results, and leaving with and without points.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/scoring/Pisteytystesti.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/games/Pelitesti.h"
#include "lindro/games/window/frmNopeuspeli.h"

#include "platform/forms/twips.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
namespace np = mNopeuspeli;

class Nopeuspeli_test : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mTuote::Nykyinen = Tuote::Lindro;
    np::Nopeuspelin_parhaat = {};
    mYleinen::Nykyinen_luokka = 1;
    mYleinen::Nykyinen_jakso = 1;
    mYleisetTolp::Pelikerrat = {};
    jakso = mValikkoMain::Jakson_numero(1);
    if (jakso >= 1 && jakso < 25) mYleisetTolp::Pelikerrat[std::size_t(jakso)] = 3;
  }
  void TearDown() override {
    platform::formtesting::reset();
    np::Nopeuspelin_parhaat = {};
    Harjoitusikkunatesti::TearDown();
  }
  lindro::frmNopeuspeli& Avaa() {
    auto& f = platform::forms::Load<lindro::frmNopeuspeli>();
    f.Show();
    platform::DoEvents();
    platform::forms::setActiveForm(&f);
    // The exercise's words, as if the section's file had been read.
    mHarjoitukset::Ladattu_harjoitus = pelitesti::Harjoitus({u"bil"_s, u"hus"_s, u"båt"_s, u"katt"_s});
    f.Sanalista = np::Pelin_sanalista();
    return f;
  }
  // The timer lights tiles; the keys press them back in order.
  static void Pelaa(lindro::frmNopeuspeli& f, int syttyvät) {
    for (int i = 0; i < syttyvät; ++i) f.tmrViive_Timer();
    const char* näppäimet = "htrdv";
    for (int i = 0; i < syttyvät; ++i) {
      const int pallukka = f.Peli.Syttyneet[std::size_t(i)];
      f.Paina_pallukkaa(näppäimet[pallukka]);
      f.Vapauta_pallukka(näppäimet[pallukka] - 32);
    }
  }
  int jakso = 0;
};

TEST_F(Nopeuspeli_test, kierros_ja_jatkoyritys) {
  auto& f = Avaa();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(f.PicNappi(i).Visible()) << i;
  EXPECT_EQ(f.lblOtsikko.Caption(), u"Parhaat tulokset"_s);
  EXPECT_TRUE(f.btnAloita->Visible());
  f.btnAloita_Click();
  EXPECT_TRUE(f.Peli.Peli_käynnissä);
  EXPECT_TRUE(f.tmrViive.Enabled());
  EXPECT_EQ(f.tmrViive.Interval(), 1000);
  EXPECT_FALSE(f.btnAloita->Visible());
  Pelaa(f, 3);
  EXPECT_EQ(f.Peli.Pistesumma, 3);
  EXPECT_EQ(f.lblPisteet(1).Caption(), u" 3"_s);
  EXPECT_EQ(f.tmrViive.Interval(), 862);
  // Upper case presses nothing.
  f.Paina_pallukkaa('H');
  EXPECT_EQ(f.Peli.Oikeiden_määrä, 3);
  // A press ahead of the lit tiles ends the turn: one word to translate.
  f.PicNappi_MouseDown(0);
  EXPECT_FALSE(f.Peli.Peli_käynnissä);
  EXPECT_FALSE(f.tmrViive.Enabled());
  EXPECT_EQ(f.lblOtsikko.Caption(), u"Jatkoyritys"_s);
  EXPECT_TRUE(f.lblOhje.Visible());
  ASSERT_EQ(f.Kysytyt_sanat.size(), 1u);
  EXPECT_EQ(f.Peli.Sanamäärä, 2);
  EXPECT_TRUE(f.tbEngSana(0).Visible());
  EXPECT_FALSE(f.tbEngSana(1).Visible());
  EXPECT_TRUE(f.lblFinSana(0).Caption().startsWith(f.Kysytyt_sanat[0].Suomeksi + u" ("_s));
  f.tbEngSana(0).setText(u"  "_s + f.Kysytyt_sanat[0].Ruotsiksi + u" "_s);
  int enter = 13;
  f.tbEngSana_KeyPress(0, enter);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(f.tbEngSana(0).BackColor(), 0x8000);
  EXPECT_EQ(f.Peli.Pistesumma, 4);
  EXPECT_TRUE(f.btnAloita->Visible());
  EXPECT_EQ(f.btnAloita->TopText(), u"Jatka"_s);
  // The next turn starts again from 1000 ms and position 0.
  f.btnAloita_Click();
  EXPECT_EQ(f.Peli.Syttyneiden_määrä, 0);
  EXPECT_EQ(f.tmrViive.Interval(), 1000);
  EXPECT_FALSE(f.tbEngSana(0).Visible());
  f.ppPalaa();
  EXPECT_EQ(mYleisetTolp::Pelikerrat[std::size_t(jakso)], 2);
  EXPECT_EQ(np::Nopeuspelin_parhaat[1].Pisteet, 0);  // leaving enters nothing
}

// Tile keys the pupil pressed as the turn ended are still queued when the
// word box appears; they are spent on the tiles and never reach the box.
TEST_F(Nopeuspeli_test, vuoron_lopun_näppäimet_eivät_mene_jatkoyritykseen) {
  auto& f = Avaa();
  QWidget* ikkuna = f.widget();
  ASSERT_NE(ikkuna, nullptr);
  ikkuna->activateWindow();
  f.btnAloita_Click();
  Pelaa(f, 2);
  f.PicNappi(0).SetFocus();
  ASSERT_NE(ikkuna->windowHandle(), nullptr);
  for (int i = 0; i < 2; ++i) {
    QCoreApplication::postEvent(ikkuna->windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, u"d"_s));
    QCoreApplication::postEvent(ikkuna->windowHandle(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, u"d"_s));
  }
  // Twenty behind: the turn ends at the next step.
  for (int i = 0; i < 21; ++i) f.tmrViive_Timer();
  ASSERT_FALSE(f.Peli.Peli_käynnissä);
  ASSERT_TRUE(f.tbEngSana(0).Visible());
  platform::DoEvents();
  EXPECT_EQ(f.tbEngSana(0).Text(), QString());
  // A key pressed once the box is there goes into it.
  QCoreApplication::postEvent(ikkuna->windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, u"b"_s));
  platform::DoEvents();
  EXPECT_EQ(f.tbEngSana(0).Text(), u"b"_s);
  f.ppPalaa();
}

// A back press queued with the turn's last tile keys leaves the game there:
// no word box is set up on a window that is gone.
TEST_F(Nopeuspeli_test, vuoron_lopun_paluu_ei_tuo_jatkoyritystä) {
  auto& f = Avaa();
  f.btnAloita_Click();
  Pelaa(f, 2);
  ASSERT_FALSE(f.tbEngSana(0).Visible());
  QMetaObject::invokeMethod(qApp, [&f] { f.ppPalaa(); }, Qt::QueuedConnection);
  for (int i = 0; i < 21 && f.Peli.Peli_käynnissä; ++i) f.tmrViive_Timer();
  EXPECT_EQ(platform::forms::Loaded<lindro::frmNopeuspeli>(), nullptr);
  EXPECT_FALSE(f.tbEngSana(0).Visible());
  EXPECT_NE(f.lblOtsikko.Caption(), u"Jatkoyritys"_s);
}

TEST_F(Nopeuspeli_test, väärä_sana_päättää_pelin) {
  auto& f = Avaa();
  f.btnAloita_Click();
  Pelaa(f, 2);
  // Twenty behind: the turn ends at the next step.
  for (int i = 0; i < 21; ++i) f.tmrViive_Timer();
  ASSERT_FALSE(f.Peli.Peli_käynnissä);
  f.tbEngSana(0).setText(u"fel"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Game Over"_s);
  int enter = 13;
  f.tbEngSana_KeyPress(0, enter);
  EXPECT_EQ(testsupport::boxes().lastPrompt(), u"Vastasit väärit. Parempi onni seuraavassa pelissä."_s);
  EXPECT_EQ(np::Nopeuspelin_parhaat[1].Pisteet, 2);
  EXPECT_EQ(mYleisetTolp::Pelikerrat[std::size_t(jakso)], 2);
}

TEST_F(Nopeuspeli_test, ennätysruutu_näyttää_taustan_alleen) {
  QImage tausta(2000, 1500, QImage::Format_RGB32);
  tausta.fill(QColor(10, 120, 200));
  mAsetukset::Kansiot.Kuvat = kansio.programPath();
  testipaketit::Kirjoita(kansio, u"peli.kiz"_s, testipaketit::Paketti({{u"peli\\01.jpg"_s, palkkitesti::Png(tausta)}}));
  auto& f = Avaa();
  f.Form_Resize();
  const QImage ruutu = f.picEnnätykset.Image();
  const QImage alla = f.picTausta.Image();
  ASSERT_FALSE(ruutu.isNull());
  // The bottom right corner holds no text.
  const QPoint kulma(ruutu.width() - 3, ruutu.height() - 3);
  const double t = platform::Screen::TwipsPerPixelX();
  const QPoint vastaava(static_cast<int>(std::lround(f.picEnnätykset.Left() / t)) + kulma.x(),
                        static_cast<int>(std::lround(f.picEnnätykset.Top() / t)) + kulma.y());
  EXPECT_EQ(ruutu.pixelColor(kulma), alla.pixelColor(vastaava));
  EXPECT_NE(ruutu.pixelColor(kulma), QColor(0xFF, 0xFF, 0xC0));  // not the box's own colour
  platform::forms::Unload(f);
}

TEST_F(Nopeuspeli_test, kuva_galleriaan) {
  using testsupport::boundsOf;
  using testsupport::countPixels;
  using testsupport::isDark;
  platform::setTextMeasurer(&mittari);
  np::Lisää_ennätys(42, QDate(2026, 3, 7));
  auto& f = Avaa();
  f.Form_Resize();
  const QImage kuva = Näkymä(f);
  testsupport::toGallery(kuva, u"frmNopeuspeli.png"_s);
  const double W = f.Width(), H = f.Height(), TW = f.picTausta.Width(), TH = f.picTausta.Height();
  const auto px = [](double twipit) { return static_cast<int>(std::lround(twipit / 15)); };
  const QPoint tausta = Ikkunassa(f, f.picTausta).topLeft();
  // A rectangle of the background given in its twips.
  const auto alue = [&](double x, double y, double w, double h) {
    return QRect(tausta + QPoint(px(x), px(y)), QSize(px(w), px(h)));
  };
  const auto tekstiä = [&](const QRect& r) { return countPixels(kuva, r, isDark) > 20; };
  // Edges within a pixel: twips round to pixels either way.
  const auto lähellä = [](const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 && std::abs(a.right() - b.right()) <= 1 &&
           std::abs(a.bottom() - b.bottom()) <= 1;
  };

  // Five round tiles of 86 pixels on a pentagon around (0.72 W, 0.514 TH),
  // one corner down: right green, upper right red, upper left purple, left
  // yellow, bottom blue; the background shows in the corners of their squares.
  const double R = std::round(W * 0.11), t = std::round(R * std::tan(18 * M_PI / 180));
  const double rho = std::round(std::sqrt(R * R + t * t));
  const double a = std::round(rho * std::cos(54 * M_PI / 180)), b = std::round(rho * std::sin(54 * M_PI / 180));
  const QPointF keskukset[5] = {{R, t}, {a, -b}, {-a, -b}, {-R, t}, {0, rho}};
  const int sävyt[5] = {120, 0, 290, 55, 230};
  for (int i = 0; i < 5; ++i) {
    const QRect pallukka = Ikkunassa(f, f.PicNappi(i));
    EXPECT_EQ(pallukka.size(), QSize(86, 86)) << i;
    EXPECT_NEAR(pallukka.center().x(), tausta.x() + px(W * 0.72 + keskukset[i].x()), 2) << i;
    EXPECT_NEAR(pallukka.center().y(), tausta.y() + px(TH * 0.514 + keskukset[i].y()), 2) << i;
    const QColor keski = kuva.pixelColor(pallukka.center());
    const int ero = std::abs(keski.hsvHue() - sävyt[i]);
    EXPECT_LT(std::min(ero, 360 - ero), 30) << i << " " << keski.name().toStdString();
    EXPECT_GT(keski.hsvSaturation(), 128) << i;
    EXPECT_EQ(kuva.pixelColor(pallukka.topLeft() + QPoint(2, 2)), QColor(0xE0, 0xE0, 0xE0)) << i;
  }

  // The title over the records box, the one record in the box, the score
  // at the top right and the start button below the tiles; the instruction
  // hidden.
  const QRect otsikko = alue(W * 0.08, H * 0.052, W * 0.33, H * 0.048);
  EXPECT_TRUE(lähellä(Ikkunassa(f, f.lblOtsikko), otsikko));
  const QRect otsikon_teksti = boundsOf(kuva, otsikko, isDark);
  EXPECT_NEAR(otsikon_teksti.center().x(), otsikko.center().x(), 3);
  const QRect ennätykset = Ikkunassa(f, f.picEnnätykset);
  EXPECT_TRUE(lähellä(ennätykset, alue((W - f.picTausta.ScaleWidth() * 2 * 0.4) / 3, H * 0.19, W * 0.35, H * 0.45)));
  EXPECT_EQ(testsupport::runsOf(kuva, ennätykset, Qt::Vertical, isDark), 1);
  EXPECT_FALSE(tekstiä(alue(W * 0.08, H * 0.65, W * 0.33, H * 0.048)));
  EXPECT_TRUE(tekstiä(alue(W * 0.644, H * 0.073, TW * 0.091, H * 0.047)));
  EXPECT_TRUE(tekstiä(alue(W * 0.734, H * 0.073, TW * 0.069, H * 0.047)));
  const QRect aloita = alue(TW * 0.675, TH * 0.884, TW * 0.091, TH * 0.063);
  EXPECT_NEAR(f.btnAloita->Left(), TW * 0.675, 1);
  EXPECT_NEAR(f.btnAloita->Top(), TH * 0.884, 1);
  EXPECT_NEAR(f.btnAloita->Width(), TW * 0.091, 1);
  // Its caption inside the frame.
  EXPECT_TRUE(tekstiä(aloita.adjusted(aloita.width() / 6, aloita.height() / 4, -aloita.width() / 6, -aloita.height() / 4)));
  // Nothing else between the records box and the tiles.
  const QRect väli(ennätykset.right() + 5, ennätykset.top(), Ikkunassa(f, f.PicNappi(3)).left() - ennätykset.right() - 10,
                   ennätykset.height());
  EXPECT_EQ(countPixels(kuva, väli, testsupport::nearColour(QColor(0xE0, 0xE0, 0xE0))), väli.width() * väli.height());
  platform::forms::Unload(f);
}

TEST_F(Nopeuspeli_test, toisen_ikkunan_ollessa_aktiivinen_mitään_ei_kirjata) {
  auto& f = Avaa();
  f.btnAloita_Click();
  platform::forms::setActiveForm(nullptr);
  f.tmrViive_Timer();
  EXPECT_EQ(f.Peli.Syttyneiden_määrä, 0);
  f.PicNappi_MouseDown(0);
  EXPECT_TRUE(f.Peli.Peli_käynnissä);
  platform::forms::setActiveForm(&f);
  // The start button does nothing while a turn runs.
  f.Peli.Pistesumma = 5;
  f.btnAloita_Click();
  EXPECT_EQ(f.Peli.Pistesumma, 5);
  f.ppPalaa();
}

TEST_F(Nopeuspeli_test, poistuminen_ilman_pisteitä_säästää_pelikerran) {
  auto& f = Avaa();
  f.ppPalaa();
  EXPECT_EQ(mYleisetTolp::Pelikerrat[std::size_t(jakso)], 3);
}

// Before the first turn the tiles show their normal look, each a round tile:
// the window's layout runs before it is the active window, and its caption
// bar names the game.
TEST_F(Nopeuspeli_test, pallukat_näkyvät_pyöreinä_ennen_aloitusta) {
  mVxPalkkiKoodi::Otsikkoteksti = u"Päävalikko"_s;
  auto& f = Avaa();
  EXPECT_EQ(mVxPalkkiKoodi::Otsikkoteksti, u"Nopeuspeli"_s);
  for (int i = 0; i < np::Pallukoita; ++i) {
    const QImage kuva = f.PicNappi(i).Image();
    ASSERT_FALSE(kuva.isNull()) << i;
    const QImage odotettu = f.PicNapit.copy(86 + 1, 86 * i + 1, 85, 85).scaled(kuva.size());
    const QPoint keskellä(kuva.width() / 2, kuva.height() / 2);
    EXPECT_NE(kuva.pixelColor(keskellä), QColor(0xFF, 0, 0)) << i;
    EXPECT_EQ(kuva.pixelColor(keskellä), odotettu.pixelColor(keskellä)) << i;
    QWidget* w = f.PicNappi(i).widget();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->mask().isEmpty()) << i;
    EXPECT_TRUE(w->mask().contains(keskellä)) << i;
    EXPECT_FALSE(w->mask().contains(QPoint(1, 1))) << i;
  }
  platform::forms::Unload(f);
  EXPECT_EQ(mVxPalkkiKoodi::Otsikkoteksti, u"Päävalikko"_s);
}

}  // namespace
