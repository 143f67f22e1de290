#include "vocabulary/startup/Startti.h"

#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sorvantatesti.h"

#include "platform/ipc/instancechannel.h"
#include "platform/ipc/testing/instancestandins.h"
#include "platform/ipc/testing/privateruntime.h"

#include <QDir>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

class Startti_testi : public Sorvantatesti {
protected:
  // The instance claims of these tests meet nothing outside.
  ipctesting::PrivateRuntime ajonaikainen;
};

TEST_F(Startti_testi, tuotevakiot_ja_otsikko) {
  // Nothing is set here first: the product values must already be in place when the test body
  // runs.
  EXPECT_EQ(GLOBAL::Kielikoodit[0], u"FIN"_s);
  EXPECT_EQ(GLOBAL::Kielikoodit[1], u"SWE"_s);
  EXPECT_EQ(GLOBAL::Tuotetaso, u"3"_s);
  EXPECT_EQ(GLOBAL::Sanastoraja, 10000);
  EXPECT_EQ(GLOBAL::Kielen_nimi, u"ruotsi"_s);
  EXPECT_EQ(GLOBAL::Ohjelman_nimi, u"Orvi-sorvanta, ruotsi 3"_s);
  // ITA has no entry in the language list, so the name must become empty and not keep "ruotsi".
  GLOBAL::Kielikoodit[1] = u"ITA"_s;
  Startti::Aseta_ohjelman_nimi();
  EXPECT_EQ(GLOBAL::Kielen_nimi, QString());
}

TEST_F(Startti_testi, palauteanimaation_ruudut) {
  Startti::Alusta_väärin_animaatio();
  Startti::Alusta_oikein_animaatio();
  const auto& a = GLOBAL::Palauteanimaatio;
  // The sizes are asserted, not just expected, because the indexing below would run past a shorter
  // table.
  ASSERT_EQ(a.Väärin.size(), 23u);
  ASSERT_EQ(a.Oikein.size(), 27u);
  EXPECT_EQ(a.Ruutu, -1);
  EXPECT_EQ(a.Väärin[3], (GLOBAL::Animaatioruutu{0, 1}));
  EXPECT_EQ(a.Väärin[22], (GLOBAL::Animaatioruutu{2, 2}));
  EXPECT_EQ(a.Oikein[12], (GLOBAL::Animaatioruutu{0, 2}));
  EXPECT_EQ(a.Oikein[26], (GLOBAL::Animaatioruutu{2, 2}));
}

TEST_F(Startti_testi, toinen_saman_painoksen_käynnistys_päättyy_hiljaa) {
  const QString tunnus = Startti::Painoksen_tunnus();
  auto toinen = std::make_unique<ipctesting::StandInHolder>(tunnus, ipctesting::StandInHolder::Manner::Serving);
  ASSERT_TRUE(toinen->ready());
  EXPECT_EQ(testsupport::exitCodeOf(Startti::Tarkista_kaksoiskäynnistys), 0);
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  toinen.reset();
  // Once the other has ended, this one starts and holds the claim.
  Startti::Tarkista_kaksoiskäynnistys();
  EXPECT_TRUE(platform::holdsInstance());
}

// A copy that shows nothing, asked by a later start, ends as the main
// menu's exit ends it: the pupil and the results saved.
TEST_F(Startti_testi, näkymätön_ilmentymä_lopettaa_tallentaen) {
  platform::setInstanceBounds({300, 2000, 0});
  QDir().mkpath(kansio.file(u"Oppilaat"_s));
  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  GLOBAL::Harjoitustila.Tuloksia = 1;
  MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Maija"_s, 50);
  Startti::Tarkista_kaksoiskäynnistys();
  const ipctesting::Questioned k = ipctesting::askThisProcess(Startti::Painoksen_tunnus());
  // The shortened bounds are global, so they are put back before the checks.
  platform::setInstanceBounds({});
  EXPECT_EQ(k.answer, ipctesting::StandInNewcomer::NotServing);
  EXPECT_EQ(k.exitCode, 0);
  // The file name is formed from the bare name, although the pupil holds the result of
  // Kiinteä(..., 50).
  const QString runko = MODULE1::Muodosta_tiedostonimi(u"Maija"_s);
  EXPECT_TRUE(kansio.exists(u"Oppilaat/"_s + runko + u".qor"_s));
  EXPECT_TRUE(kansio.exists(u"Oppilaat/"_s + runko + u".rap"_s));
}

TEST_F(Startti_testi, painos_tunnetaan_otsikosta_kirjainkoosta_riippumatta) {
  const QString tunnus = Startti::Painoksen_tunnus();
  GLOBAL::Ohjelman_nimi = u"ORVI-SORVANTA, RUOTSI 3"_s;
  EXPECT_EQ(Startti::Painoksen_tunnus(), tunnus);
  // Case is ignored but the level is not: level 2 counts as another edition and may run beside
  // level 3.
  GLOBAL::Ohjelman_nimi = u"Orvi-sorvanta, ruotsi 2"_s;
  EXPECT_NE(Startti::Painoksen_tunnus(), tunnus);
}

TEST_F(Startti_testi, pikakäynnistys_nimettömällä_oppilaalla) {
  SanaTietue s = Sana(u"hund"_s, u"koira"_s, 3, 5);
  // The word file must exist before the start. Its name is the target language code followed by
  // the product level.
  kansio.write(u"Tehtavat/SWE3.qor"_s, platform::encipherText(MODULE1::Sanatietueen_teksti(s)));
  MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Joku"_s, 50);
  std::vector<double> osuudet;
  Startti::Pikakäynnistys([&](double o) { osuudet.push_back(o); });
  const auto& o = MODULE1::Nykyinen_oppilas;
  EXPECT_EQ(o.Nimi, QString(50, u' '));
  EXPECT_EQ(o.Salasana, QString(20, u' '));
  EXPECT_EQ(o.Sanatilajono, QString(10000, u' '));
  EXPECT_EQ(o.Asetusjono.left(8), u"11110001"_s);
  EXPECT_EQ(GLOBAL::Käytetyt_tasot, (std::array<std::int16_t, 3>{-1, -1, -1}));
  // Entry 0 stands for no word; the single word of the file has index 1.
  EXPECT_EQ(MODULE1::Sanavalinta, (std::vector<std::int16_t>{0, 1}));
  EXPECT_EQ(GLOBAL::Vieraslause_näkyy, -1);
  EXPECT_EQ(GLOBAL::Kotilause_näkyy, -1);
  // front() and back() are undefined on an empty vector, hence the assertion.
  ASSERT_FALSE(osuudet.empty());
  EXPECT_EQ(osuudet.front(), 0.0);
  EXPECT_EQ(osuudet.back(), 1.0);
}

}  // namespace
