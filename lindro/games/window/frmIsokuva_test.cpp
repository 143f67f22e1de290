// Lindro's big-picture window offscreen, driven by its events: the load and
// layout of each kind, typed answers of kind 1, pairs of kind 2 by double
// click, drop and Enter with the one-second timer, kind 3's selectors, and
// the help, dictionary and listening actions.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/scoring/Pisteytystesti.h"
#include "lindro/games/Pelitesti.h"
#include "lindro/games/window/frmIsokuva.h"

#include "engine/shell/basAukko_leikkeet.h"
#include "platform/drawing/colorvalue.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>


namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
namespace ik = mIsokuva;

QByteArray Sijainnit(int n) {
  std::vector<std::array<double, 5>> tietueet;
  for (int k = 1; k <= 20; ++k) {
    const double x = 0.1 * (k <= n ? k : 1);
    tietueet.push_back({x, 0.5, 0.04, x, 0.8});
  }
  return pelitesti::Kuvakohtatiedosto(tietueet);
}

class Isokuvaikkuna_test : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mTuote::Nykyinen = Tuote::Lindro;
    mAsetukset::Kansiot.Data = kansio.programPath() + u"Data\\"_s;
    kansio.write(u"Data/12.ikd"_s, Sijainnit(4));
    mHarjoitukset::Nykyinen_harjoitus = 12;
  }
  void TearDown() override {
    platform::formtesting::reset();
    Harjoitusikkunatesti::TearDown();
  }
  lindro::frmIsokuva& Avaa(int laji) {
    mHarjoitukset::Ladattu_harjoitus = pelitesti::Harjoitus({u"bil"_s, u"hus"_s, u"båt"_s, u"katt"_s}, 41);
    mHarjoitukset::Nykyinen_alityyppi = static_cast<std::int16_t>(laji);
    Aloita_harjoitus(16);
    auto& ikkuna = platform::forms::Load<lindro::frmIsokuva>();
    ikkuna.Show();
    platform::DoEvents();
    return ikkuna;
  }
  // The card that shows the item's word.
  static int Kortti(lindro::frmIsokuva& f, int kohde) { return f.Kohteen_vihje[std::size_t(kohde)]; }
  static void Kirjoita(lindro::frmIsokuva& f, const QString& teksti) {
    f.rtfSana.document().setText(teksti);
    int enter = 13;
    f.rtfSana_KeyPress(enter);
  }
};

TEST_F(Isokuvaikkuna_test, laji1_merkit_ja_kirjoitetut_vastaukset) {
  auto& f = Avaa(1);
  ASSERT_EQ(f.Kohteita(), 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(f.lblSana(i).Visible()) << i;
    EXPECT_EQ(f.lblSana(i).Caption(), u" %1 "_s.arg(i));
    EXPECT_EQ(f.lblSana(i).BackColor(), ik::Avoin);
  }
  // Marker 2 stands at its spot: 0.2 of the width, half the height.
  const KuvakohtaTietue& k = f.Kuvakohdat[2];
  EXPECT_NEAR(k.X, f.picTausta.Width() * 0.2, 1);
  EXPECT_NEAR(f.lblSana(2).Left() + f.lblSana(2).Width() / 2, k.X, 1);
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 25.0F);

  f.lblSana_Click(2);
  EXPECT_TRUE(f.rtfSana.Visible());
  EXPECT_EQ(f.Nykyinen_kohde, 2);
  EXPECT_EQ(f.lblSana(2).BackColor(), ik::Valittu);
  Kirjoita(f, QString());
  EXPECT_EQ(f.Väärät, 0);
  Kirjoita(f, u"hu"_s);
  EXPECT_EQ(f.Väärät, 1);
  EXPECT_EQ(mPisteytys::Pistepaikat[2].Virheet, 1);
  EXPECT_EQ(f.rtfSana.document().Text().trimmed(), u"hu*"_s);
  // The same wrong answer again is not counted.
  Kirjoita(f, u"hu"_s);
  EXPECT_EQ(f.Väärät, 1);
  Kirjoita(f, u"Hus"_s);
  EXPECT_EQ(f.Väärät, 2);
  Kirjoita(f, u"hus"_s);
  EXPECT_EQ(f.Oikeat, 1);
  EXPECT_EQ(f.lblSana(2).BackColor(), ik::Ratkaistu_kirjoittaen);
  EXPECT_EQ(f.lblSana(2).Caption(), u" hus "_s);
  EXPECT_EQ(Rivit(u"ääni"_s).back(), u"ääni 42 1"_s);
  // The first open marker opens next.
  EXPECT_EQ(f.Nykyinen_kohde, 1);
  EXPECT_TRUE(f.rtfSana.Visible());
  for (const QString& s : {u"bil"_s, u"båt"_s, u"katt"_s}) Kirjoita(f, s);
  EXPECT_EQ(f.Oikeat, 4);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  platform::forms::Unload(f);
}

// A word typed longer than the answer box shows: the box scrolls sideways,
// and the caret behind the last letter stays in sight.
TEST_F(Isokuvaikkuna_test, pitkä_sana_näkyy_kohdistimeen_asti) {
  auto& f = Avaa(1);
  f.lblSana_Click(2);
  ASSERT_TRUE(f.rtfSana.Visible());
  platform::formtesting::commitText(f.rtfSana.widget(), QString(60, u'w'));
  ASSERT_EQ(f.rtfSana.document().Text(), QString(60, u'w'));
  EXPECT_GT(f.rtfSana.SideScrollPosition(), 0);
  const QRectF kohdistin = f.rtfSana.PlaceOf(f.rtfSana.document().caretPosition());
  EXPECT_GE(kohdistin.left(), 0);
  EXPECT_LE(kohdistin.right(), f.rtfSana.Width());
  platform::forms::Unload(f);
}

TEST_F(Isokuvaikkuna_test, laji1_apu_avaa_ensimmäisen_avoimen) {
  auto& f = Avaa(1);
  f.lblSana_Click(1);
  Kirjoita(f, u"bil"_s);
  f.rtfSana.setVisible(false);
  f.ppApunäyttö();
  EXPECT_EQ(f.Nykyinen_kohde, 2);
  EXPECT_EQ(apusivu.Ratkaisu, u"hus"_s);
  EXPECT_EQ(apusivu.Suomennos, u"suomeksi hus"_s);
  EXPECT_EQ(apusivu.Vihjeet, std::pair(u"husen"_s, u"husar"_s));
  EXPECT_EQ(mPisteytys::Pistepaikat[2].Apukerrat, 1);
  platform::forms::Unload(f);
}

TEST_F(Isokuvaikkuna_test, laji2_parit_kaksoisnapsautuksella_ja_pudotuksella) {
  auto& f = Avaa(2);
  EXPECT_NEAR(f.picTausta.Width(), f.Width() * 2 / 3, 1);
  for (int j = 1; j <= 4; ++j) EXPECT_TRUE(f.lblVihje(j).Visible());
  EXPECT_EQ(f.lblVihje(1).BackColor(), ik::Valittu);
  // A wrong pair: red for one second.
  const int väärä = Kortti(f, 1) == 1 ? 2 : 1;
  f.lblVihje_MouseDown(väärä);
  f.lblVihje(väärä).Drag(0);
  EXPECT_EQ(f.Valittu_vihje, väärä);
  EXPECT_EQ(f.Valintatapa, 1);
  f.lblSana_DblClick(1);
  EXPECT_EQ(f.Väärät, 1);
  EXPECT_EQ(mPisteytys::Pistepaikat[std::size_t(väärä)].Virheet, 1);
  EXPECT_EQ(f.lblSana(1).BackColor(), ik::Väärä);
  EXPECT_TRUE(f.Timer1.Enabled());
  // While the timer runs nothing pairs.
  f.lblSana_DblClick(2);
  EXPECT_EQ(f.Väärät, 1);
  f.Timer1_Timer();
  EXPECT_FALSE(f.Timer1.Enabled());
  EXPECT_EQ(f.lblVihje(väärä).BackColor(), ik::Valittu);
  EXPECT_EQ(f.lblSana(1).BackColor(), ik::Valittu);  // the marker chosen last
  // A right pair by a drop on the picture near marker 1.
  const int oikea = Kortti(f, 1);
  f.lblVihje_MouseDown(oikea);
  f.lblVihje(oikea).Drag(0);
  const KuvakohtaTietue& k = f.Kuvakohdat[1];
  f.picTausta_DragDrop(static_cast<float>(k.X + k.Koko), static_cast<float>(k.Y));
  EXPECT_EQ(f.Oikeat, 1);
  EXPECT_EQ(f.lblSana(1).BackColor(), ik::Ratkaistu);
  EXPECT_EQ(f.lblVihje(oikea).Caption(), u"1. bil"_s);
  EXPECT_EQ(f.lblVihje(oikea).ForeColor(), ik::Valkoinen);
  // The next open card is selected.
  EXPECT_NE(f.Valittu_vihje, oikea);
  EXPECT_EQ(f.lblVihje(f.Valittu_vihje).BackColor(), ik::Valittu);
  // A drop on the solved marker does nothing.
  f.picTausta_DragDrop(static_cast<float>(k.X), static_cast<float>(k.Y));
  EXPECT_EQ(f.Väärät, 1);
  EXPECT_EQ(f.Oikeat, 1);
  // Enter pairs a chosen marker with the selected card.
  f.lblSana_Click(3);
  f.lblVihje_MouseDown(Kortti(f, 3));
  f.lblVihje(Kortti(f, 3)).Drag(0);
  int enter = 13;
  f.Form_KeyPress(enter);
  EXPECT_EQ(f.Oikeat, 2);
  f.ppSanakirja();
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Sanakirjakerrat, 1);  // slot 1 after a card
  f.ppKuuntelu();
  EXPECT_EQ(mPisteytys::Pistepaikat[std::size_t(f.Valittu_vihje)].Kuuntelukerrat, 1);
  f.ppPalaa();
  EXPECT_TRUE(mVxPalkkiKoodi::Ikkuna_suljetaan);
}

TEST_F(Isokuvaikkuna_test, kuva_galleriaan) {
  using testsupport::boundsOf;
  using testsupport::countPixels;
  using testsupport::isDark;
  platform::setTextMeasurer(&mittari);
  auto& f = Avaa(2);
  const QImage kuva = Näkymä(f);
  testsupport::toGallery(kuva, u"frmIsokuva.png"_s);
  const auto px = [](double twipit) { return static_cast<int>(std::lround(twipit / 15)); };
  const auto väri = [](std::int32_t arvo) { return testsupport::nearColour(platform::colorFromRgbValue(arvo), 8); };
  const QRect kuvaala = Ikkunassa(f, f.picTausta);

  // The picture takes the left two thirds between the bars.
  EXPECT_NEAR(kuvaala.width(), px(f.Width() * 2 / 3), 1);
  EXPECT_EQ(kuvaala.top(), Ikkunassa(f, f.picCaptionBar).bottom() + 1);
  EXPECT_EQ(kuvaala.bottom() + 1, Ikkunassa(f, f.picPalkki).top());

  // Four open markers, numbered in bold on light yellow, each centred on its
  // spot (a tenth of the width apart, halfway down).
  for (int i = 1; i <= 4; ++i) {
    const QRect merkki = Ikkunassa(f, f.lblSana(i));
    EXPECT_TRUE(kuvaala.contains(merkki)) << i;
    EXPECT_NEAR(merkki.center().x() - kuvaala.left(), px(f.picTausta.ScaleWidth() * 0.1 * i), 2) << i;
    EXPECT_NEAR(merkki.center().y() - kuvaala.top(), px(f.picTausta.ScaleHeight() * 0.5), 2) << i;
    EXPECT_GT(countPixels(kuva, merkki, väri(ik::Avoin)), merkki.width() * merkki.height() / 3) << i;
    EXPECT_EQ(testsupport::runsOf(kuva, merkki.adjusted(2, 2, -2, -2), Qt::Horizontal, isDark), 1) << i;
  }

  // The word cards in a column right of the picture: n of them, each 0.9 of
  // its share of the height with a gap of a tenth of a share between,
  // the first one chosen (light blue), the others open; each its word.
  const double osuus = f.picTausta.ScaleHeight() / 4, väli = f.picTausta.ScaleHeight() / 5 * 0.1;
  const double sarake = f.ScaleWidth() / 3;
  for (int j = 1; j <= 4; ++j) {
    const QRect kortti = Ikkunassa(f, f.lblVihje(j));
    EXPECT_NEAR(kortti.left(), px(f.picTausta.ScaleWidth() + sarake / 30), 1) << j;
    EXPECT_NEAR(kortti.width(), px(sarake - sarake / 15), 1) << j;
    EXPECT_NEAR(kortti.height(), px(osuus * 0.9), 1) << j;
    EXPECT_NEAR(kortti.top(), px(f.picCaptionBar.Height() + väli + (j - 1) * (osuus * 0.9 + väli)), 2) << j;
    EXPECT_GT(kortti.left(), kuvaala.right()) << j;
    const QRect sisus = kortti.adjusted(2, 2, -2, -2);
    const std::int32_t tausta = j == 1 ? ik::Valittu : ik::Avoin, muu = j == 1 ? ik::Avoin : ik::Valittu;
    EXPECT_GT(countPixels(kuva, sisus, väri(tausta)), sisus.width() * sisus.height() / 2) << j;
    EXPECT_EQ(countPixels(kuva, sisus, väri(muu)), 0) << j;
    EXPECT_EQ(testsupport::runsOf(kuva, sisus, Qt::Vertical, isDark), 1) << j;
    EXPECT_FALSE(boundsOf(kuva, sisus, isDark).isEmpty()) << j;
  }
  // Kind 2 shows no selectors.
  EXPECT_FALSE(f.Label3(1).Visible());
  platform::forms::Unload(f);
}

TEST_F(Isokuvaikkuna_test, laji3_valitsimet_ja_yksi_kortti_kerrallaan) {
  auto& f = Avaa(3);
  EXPECT_TRUE(f.lblVihje(1).Visible());
  for (int j = 2; j <= 4; ++j) EXPECT_FALSE(f.lblVihje(j).Visible());
  for (int j = 1; j <= 4; ++j) EXPECT_TRUE(f.Label3(j).Visible());
  const int kortti = Kortti(f, 4);
  f.Label3_MouseDown(kortti);
  f.Label3(kortti).Drag(0);
  EXPECT_TRUE(f.lblVihje(kortti).Visible());
  EXPECT_EQ(f.Label3(kortti).BackColor(), ik::Valittu);
  f.lblSana_DragDrop(4);
  EXPECT_EQ(f.Oikeat, 1);
  EXPECT_EQ(f.Label3(kortti).BackColor(), ik::Ratkaistu);
  EXPECT_TRUE(f.Timer1.Enabled());
  EXPECT_TRUE(f.Siirto_tehty);
  f.Timer1_Timer();
  EXPECT_FALSE(f.lblVihje(kortti).Visible());
  EXPECT_TRUE(f.lblVihje(f.Valittu_vihje).Visible());
  EXPECT_EQ(f.Label3(f.Valittu_vihje).BackColor(), ik::Valittu);
  platform::forms::Unload(f);
}


// After a right pair the word is heard out before the next card comes: the
// window waits the length of the clip it just started.
TEST_F(Isokuvaikkuna_test, oikean_parin_jälkeen_sana_kuullaan_loppuun) {
  for (int laji : {2, 3}) {
    auto& f = Avaa(laji);
    basAukko::Soiton_alku = u"1000"_s;
    basAukko::Soiton_loppu = u"1200"_s;
    const int kortti = Kortti(f, 1);
    f.lblVihje_MouseDown(kortti);
    f.lblVihje(kortti).Drag(0);
    QElapsedTimer kello;
    kello.start();
    f.lblSana_DragDrop(1);
    EXPECT_GE(kello.elapsed(), 200) << laji;
    EXPECT_EQ(f.Oikeat, 1) << laji;
    EXPECT_NE(f.Valittu_vihje, kortti) << laji;
    platform::forms::Unload(f);
    platform::forms::collectUnloaded();
  }
  basAukko::Soiton_alku.clear();
  basAukko::Soiton_loppu.clear();
}

}  // namespace

// The big picture is stretched over its frame, so the demo draws each kind's
// picture in the shape of that kind's frame on the 4:3 school screens: the
// sun and the ball stay round.
TEST_F(Isokuvaikkuna_test, demon_kuva_on_lajinsa_kehyksen_muotoinen) {
  const QSize ruutu = QGuiApplication::primaryScreen()->size();
  if (ruutu.width() * 3 != ruutu.height() * 4) GTEST_SKIP() << "not a 4:3 screen";
  QFile luettelo(QStringLiteral(ORVI_LINDRO_CONTENT "/Kuvat/isokuva.txt"));
  ASSERT_TRUE(luettelo.open(QIODevice::ReadOnly));
  const QString rivit = QString::fromUtf8(luettelo.readAll());
  for (const auto& [laji, numero] : {std::pair{1, 26}, {2, 27}, {3, 28}}) {
    const QRegularExpressionMatch rivi =
        QRegularExpression(u"^%1\\.jpg;(\\S+)$"_s.arg(numero), QRegularExpression::MultilineOption).match(rivit);
    ASSERT_TRUE(rivi.hasMatch()) << numero;
    QFile lähde(QStringLiteral(ORVI_LINDRO_CONTENT "/Kuvat/") + rivi.captured(1));
    ASSERT_TRUE(lähde.open(QIODevice::ReadOnly)) << numero;
    const QRegularExpressionMatch koko =
        QRegularExpression(u"<svg[^>]* width=\"(\\d+)\" height=\"(\\d+)\""_s).match(QString::fromUtf8(lähde.readAll()));
    ASSERT_TRUE(koko.hasMatch()) << numero;
    auto& f = Avaa(laji);
    const double kehys = f.picTausta.Width() / f.picTausta.Height();
    const double kuva = koko.captured(1).toDouble() / koko.captured(2).toDouble();
    EXPECT_NEAR(kuva / kehys, 1.0, 0.1) << "kind " << laji << " frame " << kehys << " picture " << kuva;
    platform::forms::Unload(f);
  }
}
