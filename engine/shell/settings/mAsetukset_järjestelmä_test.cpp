// The system report: display values, memory in its own units, the version
// lines, the settings switches and the two playback tests.
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/settings/mAsetukset_järjestelmä.h"
#include "engine/shell/tuote.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/vbnumbers.h"

#include <QLocale>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// A player that opens only the names it is told to.
class Valikoiva_soitin : public mSounds::Leikesoitin {
public:
  QString Tiedostonimi() const override { return nimi; }
  void Aseta_tiedostonimi(const QString& polku) override {
    if (avautuvat.contains(polku)) nimi = polku;
  }
  void Komento(const QString&) override {}
  QString Tila() const override { return {}; }
  QStringList avautuvat;
  QString nimi = u"-"_s;
};

class Laitteet : public mSounds::Äänilaitteet {
public:
  int Toistolaitteita() const override { return toisto; }
  int Äänityslaitteita() const override { return 0; }
  int toisto = 1;
};

class Järjestelmäraportti : public testing::Test {
protected:
  void SetUp() override {
    Nollaa();
    platform::vb::setRegionalLocale(QLocale(QLocale::Finnish, QLocale::Finland));
    auto& t = mAsetukset::Tuotevakiot;
    t.Kielitunnus = u"SWE"_s;
    t.Ohjelmakansio = u"C:\\Orvi\\"_s;
    mAsetukset::Kansiot.Saanto = kansio(u"Saanto"_s);
    mAsetukset::Kansiot.Saanto2 = kansio(u"Saanto2"_s);
    mAsetukset::Kansiot.Aanet = kansio(u"Aanet"_s);
    basAukko::Nykyinen_äänikansio = mAsetukset::Kansiot.Aanet;
    puu.write(u"Aanet/SWE_sk.snd"_s, "x");
    mitat.Näytön_leveys = 1024;
    mitat.Näytön_korkeus = 768;
    mitat.Bittejä_pikselille = 32;
    mitat.Fyysinen_muisti = 256000000;
    mAsetukset::Aseta_mittalähde([this] { return mitat; });
    mAsetukset::Aseta_videon_avaaja([this](const QString& polku) { return videot.contains(polku); });
    mSounds::Aseta_äänipalvelut({.Laitteet = &laitteet});
  }
  void TearDown() override { Nollaa(); }
  static void Nollaa() {
    mAsetukset::Nollaa();
    basAukko::Nollaa_leikkeet();
    mAsetukset::Aseta_mittalähde(nullptr);
    mAsetukset::Aseta_videon_avaaja(nullptr);
    mSounds::Aseta_äänipalvelut({});
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  QString kansio(const QString& nimi) const {
    QDir().mkpath(puu.file(nimi));
    return puu.programPath() + nimi + u"\\"_s;
  }
  static QStringList Rivit(const QString& teksti) { return teksti.split(u"\r\n"_s); }

  testsupport::TempFolder puu;
  JärjestelmänMitatTietue mitat;
  Valikoiva_soitin soitin;
  QStringList videot;  // the videos the video player takes
  Laitteet laitteet;
};

TEST_F(Järjestelmäraportti, DpiTeksti) {
  EXPECT_EQ(mAsetukset::DPI_teksti(96, 96), u"96x96 (pienet fontit)"_s);
  EXPECT_EQ(mAsetukset::DPI_teksti(120, 120), u"120x120 (suuret fontit)"_s);
  EXPECT_EQ(mAsetukset::DPI_teksti(96, 120), u"96x120"_s);
}

TEST_F(Järjestelmäraportti, MuistiOmissaYksiköissään) {
  EXPECT_EQ(mAsetukset::Muistimäärä(256000000), u"250 Mt"_s);
  EXPECT_EQ(mAsetukset::Muistimäärä(1536000), u"2 Mt"_s);
  EXPECT_EQ(mAsetukset::Muistimäärä(0), u"0 Mt"_s);
}

TEST_F(Järjestelmäraportti, VersiorivitTaiEiVersiotietoja) {
  JärjestelmänMitatTietue m;
  m.Versiotiedot = JärjestelmänMitatTietue::Versio{u"Windows XP: "_s, 5, 1, 2600, QString(u"Service Pack 2\0roskaa"_s)};
  QStringList r = Rivit(mAsetukset::Windows_rivit(m));
  ASSERT_EQ(r.size(), 6);
  EXPECT_EQ(r[0], u"\tWindows XP: \t5.1 - Service Pack 2"_s);
  EXPECT_EQ(r[1], u"\tKoontikäännös: \t2600"_s);
  EXPECT_EQ(r[5], u"\tVapaa virt. muisti:\t0 Mt"_s);
  m.Versiotiedot->Huoltopaketti.clear();
  EXPECT_EQ(Rivit(mAsetukset::Windows_rivit(m))[0], u"\tWindows XP: \t5.1"_s);
  m.Versiotiedot.reset();
  r = Rivit(mAsetukset::Windows_rivit(m));
  ASSERT_EQ(r.size(), 5);
  EXPECT_EQ(r[0], u"Ei versiotietoja"_s);
  EXPECT_EQ(r[1], u"\tFyysinen muisti:\t0 Mt"_s);
}

TEST_F(Järjestelmäraportti, KokoRaporttiJärjestyksessään) {
  mitat.Väritasoja = 4;
  mAsetukset::IniAsetukset.Arvostelutiukkuus = 1;
  mAsetukset::IniAsetukset.Tarmelo = 2;
  mAsetukset::IniAsetukset.Tulostus = 0;
  mAsetukset::IniAsetukset.Painikepalkki = u"Sininen"_s;
  mAsetukset::IniAsetukset.Valikkokuva = u"OLETUS"_s;
  soitin.avautuvat = {basAukko::Nykyinen_äänikansio + u"SWE_sk.snd"_s};
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  const QStringList r = Rivit(mAsetukset::Järjestelmäraportin_teksti(mAsetukset::Järjestelmätiedot));
  const QStringList odotettu = {
      u"NÄYTTÖ"_s, u"\tNäytön resoluutio:\t1024x768x16"_s, u"\tNäytön DPI:\t96x96 (pienet fontit)"_s, {}, {},
      u"ÄÄNITEKNIIKKA"_s, u"\tTekniikka:\tJärjestelmän äänilaite"_s, {}, {},
      // No rule video: the player refuses even the empty name here.
      u"VIDEO"_s, u"\tVideoleikkeet:\tEi käytettävissä"_s, {}, {},
      u"KÄYTTÖJÄRJESTELMÄ"_s, u"Ei versiotietoja"_s, u"\tFyysinen muisti:\t250 Mt"_s,
      u"\tVapaa fyys. muisti:\t0 Mt"_s, u"\tVirtuaalimuisti:\t0 Mt"_s, u"\tVapaa virt. muisti:\t0 Mt"_s, {},
      u"ASENNUSKANSIO"_s, u"\tAsennuskansio:\tC:\\Orvi\\"_s, {}, {},
      u"MÄÄRITTELYTIEDOSTO"_s, u"\tArvostelutiukkuus:\t1,00, käytössä"_s, u"\tApunäyttö:\tKäytettävissä"_s,
      u"\tSanakirja:\t\tKäytettävissä"_s, u"\tTarmelo:\t\tKäytettävissä"_s, u"\tÄäni:\t\tKäytettävissä"_s,
      u"\tTulostus:\t\tEi käytettävissä"_s, u"\tTulostusmoodi:\t\t2"_s, u"\tOppilasrekisteri:\tKäytettävissä"_s,
      u"\tPainikeohjeet:\tKäytettävissä"_s, u"\tValikkokuva:\tOletus, oppilaan valittavissa"_s,
      u"\tPainikepalkki:\tSininen, kiinteästi määrätty"_s, u"\tTaustamalli:\tOletus, oppilaan valittavissa"_s,
      {}, {}, {}};
  EXPECT_EQ(r, odotettu);
}

// Without a sound device the report says so, though the package opens and
// the settings file switches sound on; and it names this system.
TEST_F(Järjestelmäraportti, IlmanÄänilaitettaJaTämäJärjestelmä) {
  laitteet.toisto = 0;
  mAsetukset::IniAsetukset.Ääni = 1;
  soitin.avautuvat = {basAukko::Nykyinen_äänikansio + u"SWE_sk.snd"_s};
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  const QStringList r = Rivit(mAsetukset::Järjestelmäraportin_teksti(mAsetukset::Järjestelmätiedot));
  EXPECT_TRUE(r.contains(u"\tTekniikka:\tEi äänilaitetta"_s));
  EXPECT_TRUE(r.contains(u"\tÄäni:\t\tEi äänilaitetta"_s));
  mAsetukset::IniAsetukset.Ääni = 0;
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Ääni, u"Ei käytettävissä"_s);

  mAsetukset::Aseta_mittalähde(nullptr);
  const auto omat = mAsetukset::Lue_järjestelmän_mitat();
  ASSERT_TRUE(omat.Versiotiedot);
  EXPECT_FALSE(omat.Versiotiedot->Perhe.contains(u"Windows"_s));
  EXPECT_TRUE(omat.Versiotiedot->Perhe.startsWith(QSysInfo::kernelType(), Qt::CaseInsensitive));
}

// The install folder as a path of this system, its separator at its end;
// one that names nothing here is shown as it was given.
TEST_F(Järjestelmäraportti, AsennuskansioTämänJärjestelmänPolkuna) {
  mAsetukset::Tuotevakiot.Ohjelmakansio = puu.programPath() + u"Aanet\\"_s;
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Asennuskansio,
            QDir::toNativeSeparators(puu.path() + u"/Aanet/"_s));
  mAsetukset::Tuotevakiot.Ohjelmakansio = u"C:\\Orvi\\"_s;
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Asennuskansio, u"C:\\Orvi\\"_s);
}

TEST_F(Järjestelmäraportti, ArvostelunJaVärisyvyydenMuunnelmat) {
  mitat.Väritasoja = 3;
  mAsetukset::IniAsetukset.Arvostelutiukkuus = 0;
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Värisyvyys, QString());
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Arvostelutiukkuus, u"Arvostelu ei käytössä"_s);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Äänitekniikka, u"Orvi"_s);
  mitat.Väritasoja = 1;
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Värisyvyys, u"32"_s);
}

TEST_F(Järjestelmäraportti, VideotestiSäännönKansioista) {
  // Neither rule folder holds a video: the candidate is empty, and a player
  // that accepts the empty name reports the clips usable.
  soitin.avautuvat = {QString()};
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Videoleikkeet, u"Käytettävissä"_s);
  // The second folder's first video by name.
  puu.write(u"Saanto2/b.MPG"_s, "x");
  puu.write(u"Saanto2/a.mpg"_s, "x");
  soitin.avautuvat = {mAsetukset::Kansiot.Saanto2 + u"a.mpg"_s};
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Videoleikkeet, u"Käytettävissä"_s);
  EXPECT_EQ(soitin.nimi, mAsetukset::Kansiot.Saanto2 + u"a.mpg"_s);
}

TEST_F(Järjestelmäraportti, VideoJonkaVideosoitinOttaaOnKäytettävissä) {
  // The clip player takes no video; the video player takes the rule
  // folder's first video.
  puu.write(u"Saanto/SWE009.mpg"_s, "x");
  const QString video = mAsetukset::Kansiot.Saanto + u"SWE009.mpg"_s;
  soitin.avautuvat = {};
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Videoleikkeet, u"Ei käytettävissä"_s);
  videot = {video};
  mAsetukset::Kerää_järjestelmätiedot(soitin);
  EXPECT_EQ(mAsetukset::Järjestelmätiedot.Videoleikkeet, u"Käytettävissä"_s);
}

}  // namespace

namespace {

// Seven units a character: "\tabc\t" ends its label 3 units before the stop
// at 24, so the distance grows until the gap is 8 (at 29); a leading tab
// has nothing before it to keep apart.
TEST(Raportin_sarkaimet, SarakkeetEivätJuokseYhteen) {
  const auto leveys = [](const QString& t) { return 7.0 * t.size(); };
  EXPECT_EQ(mAsetukset::Raportin_sarkainväli(u"\tabc\tx\r\n\tab\t\ty"_s, leveys, 8, 24, 100), 29);
  EXPECT_EQ(mAsetukset::Raportin_sarkainväli(u"\tab\tx"_s, leveys, 8, 24, 100), 24);
  // Where no distance leaves enough, the roomiest.
  EXPECT_EQ(mAsetukset::Raportin_sarkainväli(u"\tabc\tx"_s, leveys, 30, 24, 28), 28);
}

}  // namespace
