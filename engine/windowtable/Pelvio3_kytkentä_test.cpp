// After the program's wiring no required point is empty, every exercise type
// of the workbook has its window, the frame's helpers read the running
// exercise's topics and modes and pass the dictionary its hints, the
// settings window lists the menu backgrounds, and a missing service is one
// line in the error log.
#include "engine/windowtable/Pelvio3_kytkentä.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/dictation/mSanelu.h"
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/menu/Harjoitusikkunoiden_tiedot.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/settings/mAsetukset_ikkuna.h"
#include "engine/wordhit/mOsuma.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"

#include "platform/files/paths.h"
#include "platform/runtime/servicepoint.h"
#include "platform/testsupport/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Pelvio3n_kytkentä, yksikään_pakollinen_palvelu_ei_jää_tyhjäksi) {
  Pelvio3_kytkentä::Kytke();
  EXPECT_EQ(platform::serviceProgram(), "pelvio3");
  EXPECT_FALSE(mTuote::On_lindro());
  const std::vector<std::string> tyhjät = platform::emptyRequiredPoints("pelvio3");
  EXPECT_TRUE(tyhjät.empty()) << ::testing::PrintToString(tyhjät);
}

TEST(Pelvio3n_kytkentä, jokainen_harjoitustyyppi_saa_ikkunansa) {
  Pelvio3_kytkentä::Kytke();
  // 1 Osuma .. 10 Sääntö; Tripla (11) opens the type it wraps.
  for (std::int16_t t = 1; t <= 10; ++t)
    EXPECT_TRUE(static_cast<bool>(mValikkoMain::Harjoitusikkunat[static_cast<std::size_t>(t)])) << t;
}

TEST(Pelvio3n_kytkentä, aiheviitteet_luetaan_käynnissä_olevan_harjoituksen_tiedoista) {
  Pelvio3_kytkentä::Kytke();
  const auto viite = [](std::int16_t tyyppi, std::int16_t kohta, std::int16_t j) -> QString {
    const TekstipariTietue* t =
        Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[static_cast<std::size_t>(tyyppi)](kohta, j);
    return t ? t->Teksti1 + u'|' + t->Teksti2 : u"-"_s;
  };
  Tietuetaulukko<TekstipariTietue> kaksi;
  kaksi.Mitoita(0, 1);
  kaksi[0] = {u"1.1"_s, u"a"_s};
  kaksi[1] = {u"2.2"_s, u"b"_s};

  // Word hit: a target slot names its item.
  mOsuma::Osumaharjoitus.Aiheet = {{u"9"_s, {}}};
  mOsuma::Osumaharjoitus.Kohdat.resize(3);
  mOsuma::Osumaharjoitus.Kohdat[2].Aiheet = {{u"3.1"_s, u"x"_s}};
  mOsuma::Osumakohteet[4].Kohta = 2;
  EXPECT_EQ(viite(1, -1, 0), u"9|"_s);
  EXPECT_EQ(viite(1, 4, 0), u"3.1|x"_s);
  EXPECT_EQ(viite(1, 4, 1), u"-"_s);
  // Crossword: a word-list entry.
  mIsoristikko::Ristikon_aiheet = {{u"5"_s, u"r"_s}};
  mIsoristikko::Sanaluettelo.resize(3);
  mIsoristikko::Sanaluettelo[2].Aiheet = {{u"5.5"_s, {}}, {u"6"_s, u"s"_s}};
  EXPECT_EQ(viite(2, -1, 0), u"5|r"_s);
  EXPECT_EQ(viite(2, 2, 1), u"6|s"_s);
  EXPECT_EQ(viite(2, 7, 0), u"-"_s);
  // Dictation, placement and matching: an item of the module's table.
  mSanelu::Harjoituksen_aiheet = mSijoittelu::Harjoituksen_aiheet = mYhdistely::Aiheet = kaksi;
  mSanelu::Sanelukohdat.resize(2);
  mSanelu::Sanelukohdat[1].Aiheet = kaksi;
  mSijoittelu::Kohdat.resize(2);
  mSijoittelu::Kohdat[1].Aiheet = kaksi;
  mYhdistely::Yhdistelykohdat.resize(2);
  mYhdistely::Yhdistelykohdat[1].Kohdan_aiheet = kaksi;
  for (const std::int16_t tyyppi : std::initializer_list<std::int16_t>{3, 4, 5}) {
    EXPECT_EQ(viite(tyyppi, -1, 1), u"2.2|b"_s) << tyyppi;
    EXPECT_EQ(viite(tyyppi, 1, 0), u"1.1|a"_s) << tyyppi;
    EXPECT_EQ(viite(tyyppi, 1, 2), u"-"_s) << tyyppi;
    EXPECT_EQ(viite(tyyppi, 5, 0), u"-"_s) << tyyppi;
  }

  // The hit game's instruction state and the dictation's kind.
  mOsuma::Ohjetila = mOsuma::Kuuntelutila;
  EXPECT_EQ(Harjoitusikkunoiden_tiedot::Osuman_pelitila(), mOsuma::Kuuntelutila);
  mSanelu::Sanelutapa = 2;
  EXPECT_EQ(Harjoitusikkunoiden_tiedot::Sanelulaji(), 2);

  mOsuma::Nollaa();
  mIsoristikko::Nollaa();
  mSanelu::Nollaa();
  mSijoittelu::Nollaa();
  mYhdistely::Nollaa();
}

TEST(Pelvio3n_kytkentä, sanakirja_saa_ikkunan_hakuvihjeet) {
  Pelvio3_kytkentä::Kytke();
  // With an aid window open the dictionary stays shut: only the hints move.
  mYleisetTolp::Apuikkuna_auki = true;
  Harjoitusikkunan_palvelut::Avaa_sanakirja(u"bilen"_s, 2, 0, u"auto"_s, u"bil"_s);
  EXPECT_EQ(mSanakirja::Yhteyssana1, u"auto"_s);
  EXPECT_EQ(mSanakirja::Yhteyssana2, u"bil"_s);
  mYleisetTolp::Apuikkuna_auki = false;
  mSanakirja::Nollaa();
}

TEST(Pelvio3n_kytkentä, asetusikkuna_luettelee_valikkotaustat) {
  Pelvio3_kytkentä::Kytke();
  mKirjautuminen::Taustakuvalista = {{}, {u"Meri"_s, u"a.ptz"_s}, {u"Talvi"_s, u"b.ptz"_s}};
  EXPECT_EQ(mAsetukset::Ikkunan_palvelut.Taustakuvien_nimet(), (QStringList{u"Meri"_s, u"Talvi"_s}));
  mKirjautuminen::Taustakuvalista.assign(1, {});
}

TEST(Pelvio3n_kytkentä, puuttuva_palvelu_kirjataan_virhelokiin) {
  testsupport::TempFolder kansio;
  const QString vanha = mAsetukset::Kansiot.Users;
  mAsetukset::Kansiot.Users = kansio.programPath();
  Pelvio3_kytkentä::Kirjaa_puuttuva_palvelu("X::Palvelu");
  Pelvio3_kytkentä::Kirjaa_puuttuva_palvelu("Y::Toinen");
  QFile loki(platform::resolvePath(mAsetukset::Kansiot.Users + u"virheet.log"_s));
  mAsetukset::Kansiot.Users = vanha;
  ASSERT_TRUE(loki.open(QIODevice::ReadOnly));
  const QStringList rivit = QString::fromLatin1(loki.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
  ASSERT_EQ(rivit.size(), 2);
  EXPECT_TRUE(rivit[0].contains(u"\tpuuttuva palvelu\tX::Palvelu"_s)) << rivit[0].toStdString();
  EXPECT_TRUE(rivit[1].contains(u"Y::Toinen"_s));
}

}  // namespace
