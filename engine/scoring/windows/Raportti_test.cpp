// The progress report: its figures, the template filled, the report window
// fitted, scrolled and printed to PDF.
#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/scoring/windows/mPisteytys_raportti.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/testhelpers.h"
#include "platform/testsupport/testprinters.h"
#include "platform/text/vbnumbers.h"

#include <QFile>
#include <QPrinter>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The template's rows, one paragraph each, with the tags the program fills.
QString Pohja() {
  QString p = u"<orvitext version=\"1\" font=\"Liberation Sans\" size=\"10\">"
              "<p>Tilanneraportti &lt;Pvm&gt;, &lt;Aika2&gt;</p>"
              "<p>Oppilas: &lt;Oppilas&gt; alkaen &lt;Aika1&gt; &lt;Aika2&gt; &lt;Pvm&gt;</p>"
              "<p>Kerrat &lt;Käyttömäärä&gt;, aika &lt;P&gt; pv &lt;H&gt; h &lt;M&gt; min = &lt;Työpäivät&gt;</p>"
              "<p>Tehty &lt;TehdytHarjoitukset&gt; / &lt;Harjoitusmäärä&gt;, &lt;Kokonaispisteet&gt;, "
              "&lt;Keskiarvo&gt;, apu &lt;Apu1&gt; &lt;Apu2&gt;, sanakirja &lt;Sk1&gt; &lt;Sk2&gt;</p>"_s;
  for (int i = 1; i <= 5; ++i) p += u"<p>P&lt;Ptul%1&gt;&#9;&lt;Paihe%1&gt;</p>"_s.arg(i);
  for (int i = 1; i <= 5; ++i) p += u"<p>H&lt;Htul%1&gt;&#9;&lt;Haihe%1&gt;</p>"_s.arg(i);
  p += u"<p>Tulokset pääaiheittain ovat:</p>"_s;
  for (int i = 1; i <= 19; ++i) p += u"<p>R&lt;Aihe%1&gt;&#9;&lt;Atul%1&gt;&#9;&lt;V%1&gt;&#9;&lt;Y%1&gt;</p>"_s.arg(i);
  p += u"<p>Loppu</p></orvitext>"_s;
  return p;
}

class Raportti : public palkkitesti::Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    Nollaa();
    // The saving is the pupil records'; not looked at here.
    Pisteytyksen_palvelut::Tallenna_oppilastiedot = [] {};
    mAsetukset::Kansiot.Data = kansio.programPath();
    mAsetukset::Tuotevakiot.Kirjanumero = u"3"_s;
    mAsetukset::IniAsetukset.Tulostus = 1;
    kansio.write(u"TxpohjaRAPORTTI.TX"_s, platform::encipherText(Pohja()));
    mKirjautuminen::Valitut_tasot = {0, -1, -1, -1};
    auto& k = mHarjoitukset::Harjoituskohdat;
    k.assign(4, {});
    k[1].Tasokoodi = u"A"_s;
    k[2].Tasokoodi = u"KE"_s;
    k[3].Tasokoodi = u"E"_s;
    auto& t = mYleisetTolp::Oppilastulokset;
    t.Nimi = u"Maija"_s;
    t.Luontipäivä = u"05.09.2023"_s;
    t.Istuntoja = 4;
    t.Harjoitustulokset.assign(4, 0.0);
    t.Suorituskerrat.assign(4, 0);
    t.Aiheen_tapahtumat.assign(6, 0);
    t.Aiheen_virheet.assign(6, 0);
    mYleisetTolp::Aihehakemisto = {{}, {u"3"_s, u"Verbit"_s}, {u"3.1"_s, u"Preesens"_s}, {u"3.2"_s, u"Preteriti"_s},
                                   {u"4"_s, u"Nominit"_s}, {u"4.1"_s, u"Monikko"_s}};
    mValikkoMain::Valikkosolut = {{{}, {u"Verbit"_s}, {u"Nominit"_s}}};
    mValikkoMain::Solumäärät = {2};
    QByteArray kuvat;
    std::vector<content::PackageEntry> kohdat;
    for (int i = 1; i <= 5; ++i) kohdat.push_back({u"p\\%1.jpg"_s.arg(i), testipaketit::Jpeg(8, 8, Qt::white)});
    mMain::Paketit.PalPin = testipaketit::Kirjoita(kansio, u"PalPin.KIZ"_s, testipaketit::Paketti(kohdat));
  }
  void TearDown() override {
    Nollaa();
    Palkkitesti::TearDown();
  }
  static void Nollaa() {
    mPisteytys::Raportti = {};
    mPisteytys::Vastattuja_aiheita = 0;
    mPisteytys::Ohita_koonmuutos = false;
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mValikkoMain::Nollaa();
    platform::CommonDialog::setPrinterDialog(nullptr);
  }
  static void Aihe(int i, int vastauksia, int virheitä) {
    mYleisetTolp::Oppilastulokset.Aiheen_tapahtumat[static_cast<std::size_t>(i)] = vastauksia;
    mYleisetTolp::Oppilastulokset.Aiheen_virheet[static_cast<std::size_t>(i)] = virheitä;
  }
  // The report as the window showed it: it closes itself at once.
  QString Näytetty_raportti(std::vector<platform::FieldInfo>* kentät = nullptr) {
    QString teksti;
    QTimer::singleShot(0, [&] {
      frmRaportti* ikkuna = platform::forms::Loaded<frmRaportti>();
      ASSERT_NE(ikkuna, nullptr);
      teksti = ikkuna->TXraportti.document().Text();
      if (kentät) *kentät = ikkuna->TXraportti.document().fields();
      platform::forms::Unload(*ikkuna);
    });
    mPisteytys::Luo_raportti();
    platform::forms::collectUnloaded();
    return teksti;
  }
};

TEST_F(Raportti, tyhjä_oppilas) {
  std::vector<platform::FieldInfo> kentät;
  const QString teksti = Näytetty_raportti(&kentät);
  EXPECT_TRUE(teksti.contains(u"Oppilas: Maija alkaen 5.9.2023"_s));
  EXPECT_FALSE(teksti.contains(u"<"_s)) << teksti.toStdString();
  // Every topic row and every group row is removed.
  EXPECT_FALSE(teksti.contains(u"\nP"_s));
  EXPECT_FALSE(teksti.contains(u"\nH"_s));
  EXPECT_FALSE(teksti.contains(u"\nR"_s));
  const QString nolla = platform::vb::Format(0.0, u"0.00"_s);
  EXPECT_TRUE(teksti.contains(u"Tehty 0 / 3, "_s + nolla + u", "_s + nolla));
  // With no group row the heading becomes a field.
  ASSERT_EQ(kentät.size(), 1u);
  EXPECT_EQ(teksti.mid(kentät[0].start, kentät[0].length), u"pääaiheittain ovat:"_s);
  EXPECT_FALSE(mYleisetTolp::Apuikkuna_auki);
}

TEST_F(Raportti, luvut) {
  auto& t = mYleisetTolp::Oppilastulokset;
  t.Harjoitustulokset[1] = 40.4;
  t.Harjoitustulokset[2] = 40.4;
  t.Suorituskerrat[1] = t.Suorituskerrat[2] = 1;
  t.Käyttöpäivät = 1;
  t.Käyttötunnit = 2;
  t.Käyttöminuutit = 30;
  t.Apukerrat = 3;
  mPisteytys::Laske_tilastot();
  const RaporttiTietue& r = mPisteytys::Raportti;
  EXPECT_EQ(r.TehdytHarjoitukset, 2);
  EXPECT_EQ(r.Harjoitusmäärä, 3);
  EXPECT_FLOAT_EQ(r.Keskiarvo, 40.0f);
  EXPECT_FLOAT_EQ(r.Apu2, 1.5f);
  EXPECT_NEAR(r.Kokonaispisteet, 80.8f / 3, 1e-4);
  EXPECT_NEAR(r.Työpäivät, 26.5f / 7, 1e-5);
  EXPECT_EQ(platform::vb::Format(r.Työpäivät, u"0.00"_s), platform::vb::Format(3.79, u"0.00"_s));
  EXPECT_EQ(r.Aika1, u"5.9.2023"_s);
  EXPECT_EQ(r.Käyttömäärä, 4);
  EXPECT_EQ(mPisteytys::Kirjan_tasoryhmä(u"2"_s), u"A AK KA K KE EK"_s);
  EXPECT_EQ(mPisteytys::Kirjan_tasoryhmä(u"7"_s), QString());
}

// A three-part entry counts with the mean its parts show, not with the
// packed value (95.9509509501 for three parts of 95).
TEST_F(Raportti, kolmiosainen_harjoitus_osiensa_keskiarvolla) {
  auto& t = mYleisetTolp::Oppilastulokset;
  t.Harjoitustulokset[1] = 95.9509509501;
  t.Harjoitustulokset[2] = 80;
  t.Suorituskerrat[1] = t.Suorituskerrat[2] = 1;
  mPisteytys::Laske_tilastot();
  const RaporttiTietue& r = mPisteytys::Raportti;
  EXPECT_FLOAT_EQ(r.Keskiarvo, 87.5f);
  EXPECT_FLOAT_EQ(r.Kokonaispisteet, 175.0f / 3);
}

// The best and the weakest topics of four: the ranking is 2, 4, 1, 3; the
// weakest start from the lowest share that is neither 0 nor 100 (topic 1)
// and go upwards, so topic 4 stands in both lists; the rows of a share 0
// among the best and of 100 among the weakest are removed.
TEST_F(Raportti, parhaat_ja_heikoimmat_aiheet) {
  Aihe(1, 8, 3);  // 62.5
  Aihe(2, 4, 0);  // 100: never among the weakest
  Aihe(3, 2, 2);  // 0: neither
  Aihe(4, 200, 73);  // 63.5
  mPisteytys::Laske_tilastot();
  const RaporttiTietue& r = mPisteytys::Raportti;
  EXPECT_EQ(mPisteytys::Vastattuja_aiheita, 4);
  EXPECT_EQ(r.Paihe_avain[1], u"2"_s);
  EXPECT_EQ(r.Paihe_avain[2], u"4"_s);
  EXPECT_EQ(r.Paihe_avain[3], u"1"_s);
  // The title of the topic named by the first letter of the key, then its own.
  EXPECT_EQ(r.Paihe[1], u"(Verbit)   Preesens"_s);
  EXPECT_EQ(r.Paihe[2], u"(Nominit)   Nominit"_s);
  EXPECT_EQ(r.Paihe_avain[4], u"3"_s);
  EXPECT_EQ(r.Ptul[4], 0.0f);
  EXPECT_EQ(r.Haihe_avain[1], u"1"_s);
  EXPECT_EQ(r.Haihe_avain[2], u"4"_s);
  EXPECT_EQ(r.Haihe_avain[3], u"2"_s);
  EXPECT_EQ(r.Htul[4], 100.0f);

  std::vector<platform::FieldInfo> kentät;
  const QString teksti = Näytetty_raportti(&kentät);
  EXPECT_TRUE(teksti.contains(u"P100\t(Verbit)   Preesens"_s));
  EXPECT_TRUE(teksti.contains(u"P64\t(Nominit)   Nominit"_s));
  EXPECT_TRUE(teksti.contains(u"P62\t(Verbit)   Verbit"_s));
  EXPECT_TRUE(teksti.contains(u"H62\t(Verbit)   Verbit"_s));
  EXPECT_TRUE(teksti.contains(u"H64\t(Nominit)   Nominit"_s));
  EXPECT_FALSE(teksti.contains(u"P0"_s));
  EXPECT_FALSE(teksti.contains(u"H100"_s));
  const auto linkki = std::find_if(kentät.begin(), kentät.end(), [&](const platform::FieldInfo& k) {
    return teksti.mid(k.start, k.length) == u"(Nominit)   Nominit"_s;
  });
  ASSERT_NE(linkki, kentät.end());
  EXPECT_EQ(linkki->kind, 1);
  EXPECT_EQ(linkki->data, u"4"_s);
}

// A book with more topics than exercises (three exercises, five topics): a
// pupil's results have room for every topic of the index, so the answers of
// the topics numbered past the exercises reach the report too.
TEST_F(Raportti, aiheet_harjoitusnumeroiden_jälkeen) {
  auto& k = mHarjoitukset::Harjoituskohdat;
  for (std::int16_t i = 1; i <= 3; ++i) k[static_cast<std::size_t>(i)].Numero = i;
  mYleisetTolp::Alusta_oppilastiedot(u"Maija"_s, {});
  mYleisetTolp::Alusta_pistepaikat(3, {QString(), u"4.1"_s, u"4"_s, u"3.1"_s});
  // The gauge is the bar's; not looked at here.
  Pisteytyksen_palvelut::Päivitä_pistemittari = [](float, float) {};
  bool sakko = true;
  float paino = 100;
  for (auto [kohta, tapahtuma] : {std::pair{1, 3}, {1, 7}, {2, 7}, {3, 3}, {3, 7}})
    mPisteytys::Päivitä_pisteet(static_cast<std::int16_t>(kohta), static_cast<std::int16_t>(tapahtuma), sakko, paino);
  const auto& t = mYleisetTolp::Oppilastulokset;
  EXPECT_EQ(t.Harjoitustulokset.size(), 4u);
  EXPECT_EQ(t.Aiheen_tapahtumat, (std::vector<std::int32_t>{0, 0, 2, 0, 1, 2}));
  EXPECT_EQ(t.Aiheen_virheet, (std::vector<std::int32_t>{0, 0, 1, 0, 0, 1}));
  mPisteytys::Laske_tilastot();
  const RaporttiTietue& r = mPisteytys::Raportti;
  EXPECT_EQ(mPisteytys::Vastattuja_aiheita, 3);
  EXPECT_EQ(r.Paihe[1], u"(Nominit)   Nominit"_s);
  EXPECT_EQ(r.Paihe[2], u"(Verbit)   Preesens"_s);
  EXPECT_EQ(r.Haihe[1], u"(Nominit)   Monikko"_s);
  EXPECT_FLOAT_EQ(r.Htul[1], 50.0f);
}

// The two topic lists as the report shows them, for topics "Aihe i" with
// their answers and wrong answers: the best from the top of the ranking,
// at most five; the weakest from the lowest topic neither all right nor all
// wrong, upwards, at most five. With few topics a topic may stand in both.
struct Aihelistat {
  const char* nimi;
  std::vector<std::pair<int, int>> aiheet;  // answers, wrong answers
  QStringList parhaat;                      // the rows shown, in order
  QStringList heikoimmat;
};

class Raportin_aihelistat : public Raportti, public testing::WithParamInterface<Aihelistat> {};

TEST_P(Raportin_aihelistat, näyttää_rivit) {
  const Aihelistat& t = GetParam();
  const int n = static_cast<int>(t.aiheet.size());
  auto& hakemisto = mYleisetTolp::Aihehakemisto;
  hakemisto = {{}, {u"3"_s, u"Verbit"_s}};
  for (int i = 1; i <= n; ++i) hakemisto.push_back({u"3.%1"_s.arg(i), u"Aihe %1"_s.arg(i)});
  mYleisetTolp::Oppilastulokset.Aiheen_tapahtumat.assign(static_cast<std::size_t>(n) + 2, 0);
  mYleisetTolp::Oppilastulokset.Aiheen_virheet.assign(static_cast<std::size_t>(n) + 2, 0);
  for (int i = 1; i <= n; ++i) Aihe(i + 1, t.aiheet[std::size_t(i - 1)].first, t.aiheet[std::size_t(i - 1)].second);
  QStringList parhaat, heikoimmat;
  for (const QString& rivi : Näytetty_raportti().split(u'\n')) {
    if (rivi.startsWith(u'P')) parhaat << rivi.section(u'\t', 0, 0).mid(1) + u' ' + rivi.section(u"   "_s, 1);
    if (rivi.startsWith(u'H')) heikoimmat << rivi.section(u'\t', 0, 0).mid(1) + u' ' + rivi.section(u"   "_s, 1);
  }
  EXPECT_EQ(parhaat, t.parhaat);
  EXPECT_EQ(heikoimmat, t.heikoimmat);
}

INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Raportin_aihelistat,
    testing::Values(
        // Three answered topics: best rows 1..3 filled, rows 4 and 5 removed
        // from both lists.
        Aihelistat{"kolme_aihetta", {{10, 1}, {10, 2}, {10, 3}},
                   {u"90 Aihe 1"_s, u"80 Aihe 2"_s, u"70 Aihe 3"_s},
                   {u"70 Aihe 3"_s, u"80 Aihe 2"_s, u"90 Aihe 1"_s}},
        // Nine topics at 95, 90, ... 55: five from each end, topic 5 in both.
        Aihelistat{"yhdeksän_aihetta",
                   {{20, 1}, {20, 2}, {20, 3}, {20, 4}, {20, 5}, {20, 6}, {20, 7}, {20, 8}, {20, 9}},
                   {u"95 Aihe 1"_s, u"90 Aihe 2"_s, u"85 Aihe 3"_s, u"80 Aihe 4"_s, u"75 Aihe 5"_s},
                   {u"55 Aihe 9"_s, u"60 Aihe 8"_s, u"65 Aihe 7"_s, u"70 Aihe 6"_s, u"75 Aihe 5"_s}},
        // A topic all right and one all wrong: no topic to practise; a share
        // 0 is no best topic.
        Aihelistat{"vain_nolla_ja_sata", {{4, 0}, {2, 2}}, {u"100 Aihe 1"_s}, {}},
        // Above the lowest mid share the weakest list shows only mid shares.
        Aihelistat{"sata_ei_harjoiteltavana", {{4, 0}, {4, 1}, {2, 2}, {4, 3}},
                   {u"100 Aihe 1"_s, u"75 Aihe 2"_s, u"25 Aihe 4"_s},
                   {u"25 Aihe 4"_s, u"75 Aihe 2"_s}}),
    [](const testing::TestParamInfo<Aihelistat>& i) { return testsupport::asciiTestName(i.param.nimi); });

TEST_F(Raportti, ryhmärivit) {
  auto& t = mYleisetTolp::Oppilastulokset;
  t.Ryhmän_tapahtumat[2] = 10;
  t.Ryhmän_virheet[2] = 4;
  t.Ryhmän_suoritukset[2] = 1;
  t.Ryhmäkeskiarvot[2] = 77.5f;
  t.Ryhmän_tapahtumat[20] = 5;  // group 20 is never listed
  std::vector<platform::FieldInfo> kentät;
  const QString teksti = Näytetty_raportti(&kentät);
  EXPECT_TRUE(teksti.contains(u"RNominit\t78\t4\t10"_s));
  EXPECT_EQ(teksti.count(u"\nR"_s), 1);
  EXPECT_FALSE(std::any_of(kentät.begin(), kentät.end(), [&](const platform::FieldInfo& k) {
    return teksti.mid(k.start, k.length) == u"pääaiheittain ovat:"_s;
  }));
}

// The window takes 0.9 of the screen's height, but ends above the main
// window's bottom bar (94 pixels), whose info line stays in view; its width
// is 0.9 of its height.
TEST_F(Raportti, ikkuna_ei_peitä_inforiviä) {
  double korkeus = 0, leveys = 0;
  QTimer::singleShot(0, [&] {
    frmRaportti* ikkuna = platform::forms::Loaded<frmRaportti>();
    ASSERT_NE(ikkuna, nullptr);
    korkeus = ikkuna->Height();
    leveys = ikkuna->Width();
    platform::forms::Unload(*ikkuna);
  });
  mPisteytys::Luo_raportti();
  platform::forms::collectUnloaded();
  const double H = platform::Screen::Height();
  EXPECT_NEAR(korkeus, std::min(0.9 * H, H - platform::twipsFromPixelsY(94)), 15);
  EXPECT_NEAR(leveys, 0.9 * korkeus, 15);
}

// With the desktop's frame (openbox: edges of 1 pixel, a title bar of 20
// and a bottom edge of 5) the window, frame and all, keeps that size and
// lies in the middle of the space above the bar, its title bar on the
// screen. In pixels of 15 twips.
TEST(Raportin_paikka, kehys_mahtuu_palkin_yläpuolelle) {
  const QMarginsF kehys(15, 300, 15, 75);
  struct Tapaus {
    QSizeF näyttö;
    QMarginsF kehys;
    QRectF odotettu;
  } const tapaukset[] = {
      // 768 - 94 = 674 is under 0.9 x 768; 0.9 x 674 = 606.6 wide.
      {{15360, 11520}, kehys, {3130.5 + 15, 300, 9099 - 30, 10110 - 375}},
      // 0.9 x 1080 = 972 is under 1080 - 94; (986 - 972) / 2 = 7 from the top.
      {{28800, 16200}, kehys, {7839 + 15, 105 + 300, 13122 - 30, 14580 - 375}},
      {{15360, 11520}, QMarginsF(), {3130.5, 0, 9099, 10110}},
  };
  for (const Tapaus& t : tapaukset) {
    const QRectF paikka = mPisteytys::Raportin_paikka(t.näyttö, 1410, t.kehys);
    EXPECT_NEAR(paikka.left(), t.odotettu.left(), 0.01) << t.näyttö.width();
    EXPECT_NEAR(paikka.top(), t.odotettu.top(), 0.01) << t.näyttö.width();
    EXPECT_NEAR(paikka.width(), t.odotettu.width(), 0.01) << t.näyttö.width();
    EXPECT_NEAR(paikka.height(), t.odotettu.height(), 0.01) << t.näyttö.width();
  }
}

TEST_F(Raportti, ikkuna_sovittaa_zoomin) {
  frmRaportti& ikkuna = platform::forms::Load<frmRaportti>();
  ikkuna.TXraportti.document().setText(u"lyhyt"_s);
  ikkuna.Move(0, 0, 20000, 10000);
  ikkuna.TXraportti.setWidth(19000);
  ikkuna.Form_Resize();
  EXPECT_EQ(ikkuna.TXraportti.Zoom(), 110);
  // 9700 twips give 106.7, to the nearest whole number 107.
  ikkuna.Move(0, 0, 20000, 9700);
  ikkuna.Form_Resize();
  EXPECT_EQ(ikkuna.TXraportti.Zoom(), 107);
  ikkuna.Move(0, 0, 20000, 10000);
  ikkuna.Form_Resize();
  EXPECT_EQ(ikkuna.TXraportti.Zoom(), 110);
  EXPECT_FALSE(ikkuna.VScroll1.Visible());
  EXPECT_FALSE(ikkuna.TXraportti.Visible());
  ikkuna.NappiKello.fire();
  EXPECT_TRUE(ikkuna.TXraportti.Visible());
  ikkuna.TXraportti.setZoom(100);
  ikkuna.Move(0, 0, 20000, 14000);
  ikkuna.Form_Resize();
  EXPECT_EQ(ikkuna.TXraportti.Zoom(), 100);
  // Narrower than the page: one step at a time until the page fits.
  ikkuna.TXraportti.setWidth(5000);
  ikkuna.Form_Resize();
  EXPECT_EQ(ikkuna.TXraportti.Zoom(), 41);
  // The flag skips one resize.
  mPisteytys::Ohita_koonmuutos = true;
  ikkuna.TXraportti.setWidth(19000);
  ikkuna.Form_Resize();
  EXPECT_EQ(ikkuna.TXraportti.Zoom(), 41);
  EXPECT_FALSE(mPisteytys::Ohita_koonmuutos);
}

// The paper copy lacks the screen's hint line and keeps the rest.
TEST_F(Raportti, tuloste_ilman_näytön_ohjetta) {
  frmRaportti& ikkuna = platform::forms::Load<frmRaportti>();
  ikkuna.TXraportti.document().setText(u"Raportti\n"_s + frmRaportti::Näytön_ohje + u"\nLoppu"_s);
  platform::RichDocument paperi;
  ikkuna.Tulostettava(paperi);
  EXPECT_FALSE(paperi.Text().contains(u"Napsauta kielioppiasiaa"_s));
  EXPECT_TRUE(paperi.Text().contains(u"Raportti"_s));
  EXPECT_TRUE(paperi.Text().contains(u"Loppu"_s));
  EXPECT_TRUE(ikkuna.TXraportti.document().Text().contains(frmRaportti::Näytön_ohje));
}

TEST_F(Raportti, tulostus_pdf_ksi) {
  frmRaportti& ikkuna = platform::forms::Load<frmRaportti>();
  auto& d = ikkuna.TXraportti.document();
  d.setPageLayout({.width = 11906, .height = 8000, .left = 567, .top = 567, .right = 567, .bottom = 567});
  QString teksti;
  for (int sivu = 1; sivu <= 4; ++sivu) teksti += u"Sivu %1\f\n"_s.arg(sivu);
  d.setText(teksti.chopped(2));
  ASSERT_EQ(d.pageCount(), 4);
  // Without a printer: a PDF file in the documents, pages 2, 3, 2, 3.
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& c) {
    EXPECT_EQ(c.DialogTitle, u"Tulosta"_s);
    EXPECT_EQ(c.Max, 4);
    c.FromPage = 2;
    c.ToPage = 3;
    c.Copies = 2;
    return true;
  });
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tuloste tallennettiin tiedostoon"_s);
  ikkuna.Im_Tulosta.MouseDown(1, 0, 2, 2);
  ikkuna.Im_Tulosta.MouseUp(1, 0, 2, 2);
  EXPECT_EQ(testsupport::pdfPages(testsupport::printedFile(testsupport::boxes().lastPrompt())), 4);

  // With a printer the report goes to the one chosen in the dialog.
  testsupport::printers().installed = true;
  const QString pdf = kansio.file(u"valittu.pdf"_s);
  platform::CommonDialog::setPrinterDialog([pdf](platform::CommonDialog& c) {
    c.Copies = 1;
    c.Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    c.Printer->setOutputFormat(QPrinter::PdfFormat);
    c.Printer->setOutputFileName(pdf);
    return true;
  });
  testsupport::boxes().expect(platform::msgbox::Ok, u"valittu.pdf"_s);
  ikkuna.Im_Tulosta.MouseUp(1, 0, 2, 2);
  EXPECT_EQ(testsupport::pdfPages(pdf), 4);
  EXPECT_EQ(testsupport::printers().printersMade(), 1) << "the default printer only started the dialog";

  // Cancel prints nothing and says nothing; a release outside the button neither.
  QFile::remove(pdf);
  const std::size_t laatikoita = testsupport::boxes().shown().size();
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return false; });
  ikkuna.Im_Tulosta.MouseUp(1, 0, 2, 2);
  ikkuna.Im_Tulosta.MouseUp(1, 0, -5, 2);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(testsupport::boxes().shown().size(), laatikoita);
  // A printer that cannot be used is said so.
  platform::CommonDialog::setPrinterDialog([this](platform::CommonDialog& c) {
    c.Printer->setOutputFileName(kansio.file(u"ei"_s) + u"/kansiota/raportti.pdf"_s);
    return true;
  });
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tulostus ei onnistunut."_s);
  ikkuna.Im_Tulosta.MouseUp(1, 0, 2, 2);
  // Without the setting the button does nothing.
  mAsetukset::IniAsetukset.Tulostus = 0;
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) {
    ADD_FAILURE() << "no dialog without printing";
    return false;
  });
  ikkuna.Im_Tulosta.MouseUp(1, 0, 2, 2);
}

TEST_F(Raportti, ei_toisen_apuikkunan_päälle) {
  mYleisetTolp::Apuikkuna_auki = true;
  mPisteytys::Luo_raportti();
  EXPECT_EQ(platform::forms::Loaded<frmRaportti>(), nullptr);
}

}  // namespace
