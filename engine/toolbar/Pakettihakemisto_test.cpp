/*
 * Checks the cached directory of a package file against small packages the tests write into a
 * temporary folder. Hae_hakemisto turns a path into a directory object, or into nothing when the
 * file cannot be used, and the extent, entry and name lookups then work from that object. The
 * cache is shared by the whole program, so the fixture empties it before and after a test, and the
 * caching test compares differences of the read counter. Slots are numbered from 1; a name lookup
 * answers 0 for a line without a usable number and -1 for no match.
 */
#include "engine/toolbar/Pakettihakemisto.h"

#include "engine/shell/mFileHandle.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/files/paths.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mKuvaPaketti;
using testipaketit::Aseta_paikka;
using testipaketit::Paketti;

class Hakemisto : public testing::Test {
protected:
  void SetUp() override { Vapauta_hakemistot(); }
  void TearDown() override { Vapauta_hakemistot(); }

  // Entries of n bytes each, byte value = slot number.
  static QByteArray Kokoinen_paketti(const std::vector<int>& koot) {
    std::vector<content::PackageEntry> kohdat;
    // The byte value wraps after slot 255, so contents identify a slot only in smaller packages.
    // The 300-slot test compares addresses and never looks at the bytes.
    for (std::size_t i = 0; i < koot.size(); ++i)
      kohdat.push_back({u"kuvat\\k%1.jpg"_s.arg(i + 1), QByteArray(koot[i], char(i + 1))});
    return Paketti(kohdat);
  }

  testsupport::TempFolder kansio;
};

TEST_F(Hakemisto, paikkataulu_vastaa_paketin_osoitteita) {
  std::vector<int> koot;
  for (int i = 0; i < 300; ++i) koot.push_back(1 + i % 17);
  const QString polku = testipaketit::Kirjoita(kansio, u"iso.kiz"_s, Kokoinen_paketti(koot));
  const auto h = Hae_hakemisto(polku);
  ASSERT_TRUE(h);
  ASSERT_EQ(h->Paikkoja(), 300);
  // Paikat counts from 0 and slots from 1, so slot k is element k - 1. The expected address comes
  // from mFileHandle, which is given the path and not the directory.
  for (int k = 1; k <= 300; ++k) EXPECT_EQ(h->Paikat[k - 1], mFileHandle::Lue_paketin_osoite(polku, k)) << k;
  EXPECT_EQ(h->Datan_alku, mFileHandle::Hakemiston_loppu(polku));
}

TEST_F(Hakemisto, luetaan_kerran_ja_uudelleen_kun_tiedosto_muuttuu) {
  const QString polku = testipaketit::Kirjoita(kansio, u"a.kiz"_s, Kokoinen_paketti({3, 4}));
  const int alussa = Hakemistolukuja();
  const auto eka = Hae_hakemisto(polku);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Hae_hakemisto(polku), eka);
  // Another spelling of the same file shares the directory.
  EXPECT_EQ(Hae_hakemisto(kansio.programPath() + u"A.KIZ"_s), eka);
  // Seven calls so far, one of them in other letter case, must have cost one read.
  EXPECT_EQ(Hakemistolukuja() - alussa, 1);

  // Same size, new content and time.
  kansio.write(u"a.kiz"_s, Kokoinen_paketti({4, 3}));
  QFile tiedosto(platform::resolvePath(polku));
  ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
  // Five seconds ahead, so the time differs even when both writes fall within one tick of the file
  // clock. The sizes cannot tell the files apart: 3 + 4 and 4 + 3 bytes.
  tiedosto.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
  tiedosto.close();
  const auto toka = Hae_hakemisto(polku);
  ASSERT_TRUE(toka);
  EXPECT_NE(toka, eka);
  EXPECT_EQ(Hakemistolukuja() - alussa, 2);
  EXPECT_EQ(Lue_kohta(*toka, 1), QByteArray(4, '\1'));

  // A rewrite that puts the old modification time back is still noticed.
  const QDateTime vanha_aika = QFileInfo(tiedosto).lastModified();
  kansio.write(u"a.kiz"_s, Kokoinen_paketti({3, 4}));
  ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
  // The time is again the one the second read saw, and the size is unchanged too, so a cache that
  // compared just these two would return the stale directory and slot 1 would still be 4 bytes
  // long.
  tiedosto.setFileTime(vanha_aika, QFileDevice::FileModificationTime);
  tiedosto.close();
  const auto kolmas = Hae_hakemisto(polku);
  ASSERT_TRUE(kolmas);
  EXPECT_EQ(Lue_kohta(*kolmas, 1), QByteArray(3, '\1'));
  EXPECT_EQ(Hakemistolukuja() - alussa, 3);

  // Emptying the cache forces a new read although the file has not changed.
  Vapauta_hakemistot();
  Hae_hakemisto(polku);
  EXPECT_EQ(Hakemistolukuja() - alussa, 4);
}

TEST_F(Hakemisto, puuttuva_tai_vioittunut_paketti_ei_anna_hakemistoa) {
  EXPECT_FALSE(Hae_hakemisto(kansio.programPath() + u"puuttuu.kiz"_s));
  EXPECT_FALSE(Hae_hakemisto(QString()));
  QByteArray tavut = Kokoinen_paketti({3});
  tavut[4] = char(0x7f);  // P2 far beyond the file
  EXPECT_FALSE(Hae_hakemisto(testipaketit::Kirjoita(kansio, u"rikki.kiz"_s, tavut)));
  EXPECT_FALSE(Hae_hakemisto(testipaketit::Kirjoita(kansio, u"lyhyt.kiz"_s, "abc")));
}

// Entry extents: a length of each slot, 0 when it cannot be read.
struct Aluetapaus {
  // Becomes part of the test name. GoogleTest accepts only ASCII letters, digits and underscores
  // there, hence asciiTestName where the suite is instantiated.
  const char* nimi;
  std::vector<int> koot;
  std::vector<int> tyhjät;  // slots emptied after writing
  int katkaisu;             // bytes cut off the end of the file
  // One element more than koot: the test also asks for the slot after the last, which must give 0.
  std::vector<int> pituudet;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from Hakemisto.
class Kohtien_alueet : public Hakemisto, public testing::WithParamInterface<Aluetapaus> {};

TEST_P(Kohtien_alueet, pituudet) {
  const Aluetapaus& t = GetParam();
  QByteArray tavut = Kokoinen_paketti(t.koot);
  // Only the slot's address is cleared; its data bytes stay in the package, so they fall to the
  // nearest filled slot before it.
  for (int k : t.tyhjät) Aseta_paikka(tavut, k, 0);
  tavut.chop(t.katkaisu);
  const auto h = Hae_hakemisto(testipaketit::Kirjoita(kansio, u"p.kiz"_s, tavut));
  ASSERT_TRUE(h);
  std::vector<int> pituudet;
  for (int k = 1; k <= h->Paikkoja() + 1; ++k) {
    const auto alue = Kohdan_alue_paketissa(*h, k);
    pituudet.push_back(alue ? int(alue->Pituus) : 0);
    const auto kohta = Lue_kohta(*h, k);
    // Extent and read must agree: an entry is readable exactly when it has an extent.
    EXPECT_EQ(kohta.has_value(), alue.has_value());
    if (kohta) {
      // Only the first byte is compared, because an entry that runs over emptied slots also holds
      // their bytes.
      EXPECT_EQ(kohta->at(0), char(k));
    }
  }
  EXPECT_EQ(pituudet, t.pituudet);
}

// An entry ends where the next filled slot starts, or at the end of the file. With sizes 3, 5, 7,
// 2 and slots 2 and 3 emptied, slot 1 reaches slot 4: 3 + 5 + 7 = 15. Cutting 4 of 15 bytes leaves
// 11, and the last entry starts at offset 8, so it shrinks to 3. Cutting 10 leaves 5: slot 2
// should end at 8 and is refused whole, and slot 3 starts past the end.
INSTANTIATE_TEST_SUITE_P(
    Paketti, Kohtien_alueet,
    testing::Values(
        Aluetapaus{"peräkkäiset", {3, 5, 7}, {}, 0, {3, 5, 7, 0}},
        Aluetapaus{"viimeinen_tiedoston_loppuun", {3, 5, 70}, {}, 0, {3, 5, 70, 0}},
        Aluetapaus{"seuraava_tyhjä_jatkuu_seuraavaan", {3, 5, 7, 2}, {2, 3}, 0, {15, 0, 0, 2, 0}},
        Aluetapaus{"kaikki_seuraavat_tyhjiä_loppuun", {3, 5, 7}, {2, 3}, 0, {15, 0, 0, 0}},
        Aluetapaus{"tyhjä_paikka_ei_lue", {3, 5}, {1}, 0, {0, 5, 0}},
        Aluetapaus{"katkaistu_viimeinen_lyhenee", {3, 5, 7}, {}, 4, {3, 5, 3, 0}},
        Aluetapaus{"katkaistu_keskeltä_ei_lue", {3, 5, 7}, {}, 10, {3, 0, 0, 0}}),
    [](const testing::TestParamInfo<Aluetapaus>& i) { return testsupport::asciiTestName(i.param.nimi); });

TEST_F(Hakemisto, paikka_tiedoston_ulkopuolelle_ei_lue) {
  QByteArray tavut = Kokoinen_paketti({3, 5});
  Aseta_paikka(tavut, 2, 1000);
  const auto h = Hae_hakemisto(testipaketit::Kirjoita(kansio, u"p.kiz"_s, tavut));
  ASSERT_TRUE(h);
  EXPECT_FALSE(Lue_kohta(*h, 2));
  // The entry before it would end past the file too.
  EXPECT_FALSE(Lue_kohta(*h, 1));
  Aseta_paikka(tavut, 2, 2);
  // With the next slot at 2, the length would be 2 - 3 = -1, which must count as unreadable.
  Aseta_paikka(tavut, 1, 3);  // starts after the next one
  const auto h2 = Hae_hakemisto(testipaketit::Kirjoita(kansio, u"q.kiz"_s, tavut));
  EXPECT_FALSE(Lue_kohta(*h2, 1));
}

struct Rivitapaus {
  QString rivi;
  std::int32_t paikka;
};

// Digits are read up to the first other character, so "7x" gives 7 and a trailing carriage return
// does no harm. A leading space, a second semicolon or a number above 32767 gives 0.
TEST(Rivin_paikka, numero_puolipisteen_jälkeen) {
  for (const Rivitapaus& t : {Rivitapaus{u"kuvat\\a.jpg;12"_s, 12}, Rivitapaus{u"a.jpg;12\r"_s, 12},
                              Rivitapaus{u"a.jpg;7x"_s, 7}, Rivitapaus{u"a.jpg;"_s, 0},
                              Rivitapaus{u"a.jpg; 7"_s, 0}, Rivitapaus{u"a;b;3"_s, 0}, Rivitapaus{u"a.jpg"_s, 0},
                              Rivitapaus{u"a.jpg;32767"_s, 32767}, Rivitapaus{u"a.jpg;32768"_s, 0}})
    EXPECT_EQ(Rivin_paikka(t.rivi), t.paikka) << t.rivi.toStdString();
}

struct Hakutapaus {
  const char* nimi;
  QString haettava;
  // When false, the whole search text is compared with the last path part, so a text with a
  // backslash finds nothing.
  bool kokopolku;
  std::int32_t paikka;
};

class Nimihaku : public Hakemisto, public testing::WithParamInterface<Hakutapaus> {};

TEST_P(Nimihaku, löytää_ensimmäisen) {
  Pakettihakemisto h;
  h.Rivit = QStringList{u"kuvat\\aihe\\Palkki.jpg;1"_s, u"kuvat\\muu\\palkki.jpg;2"_s, u"kaksi;osaa;x.jpg;3"_s,
                        u"ikonit\\OK_A.JPG;7\r"_s, u"rikki.jpg;x"_s, u"ilman_puolipistettä.jpg"_s,
                        u"kuvat\\myöhemmin.jpg;9"_s, QString()};
  // As the cache builds them.
  h.Pysäytysrivi = 5;
  h.Nimien_rivit = {{u"palkki.jpg"_s, 0}, {u"kaksi"_s, 2}, {u"ok_a.jpg"_s, 3}, {u"rikki.jpg"_s, 4}};
  const Hakutapaus& t = GetParam();
  EXPECT_EQ(Etsi_nimellä(h, t.haettava, t.kokopolku), t.paikka);
}

INSTANTIATE_TEST_SUITE_P(
    Hakemisto, Nimihaku,
    testing::Values(Hakutapaus{"viimeinen_osa_kirjainkoosta_riippumatta", u"PALKKI.JPG"_s, true, 1},
                    Hakutapaus{"kaksi_osaa_kenoviivalla", u"MUU\\Palkki.jpg"_s, true, 2},
                    Hakutapaus{"kaksi_osaa_ensimmäinen_rivi", u"aihe\\palkki.jpg"_s, true, 1},
                    Hakutapaus{"kolme_osaa", u"kuvat\\muu\\PALKKI.jpg"_s, true, 2},
                    Hakutapaus{"enemmän_osia_kuin_polussa", u"x\\kuvat\\muu\\palkki.jpg"_s, true, -1},
                    Hakutapaus{"kenoviiva_vain_viimeiseen_osaan_ei_löydy", u"muu\\palkki.jpg"_s, false, -1},
                    Hakutapaus{"kaksi_puolipistettä_antaa_nollan", u"kaksi"_s, true, 0},
                    Hakutapaus{"rivinvaihto_numeron_perässä", u"ok_a.jpg"_s, false, 7},
                    Hakutapaus{"numero_puuttuu", u"rikki.jpg"_s, true, 0},
                    Hakutapaus{"puuttuva_nimi", u"ei_ole.jpg"_s, true, -1},
                    Hakutapaus{"rivi_ilman_puolipistettä_pysäyttää", u"myöhemmin.jpg"_s, true, -1},
                    Hakutapaus{"tyhjä_nimi", QString(), true, -1}),
    [](const testing::TestParamInfo<Hakutapaus>& i) { return testsupport::asciiTestName(i.param.nimi); });

TEST_F(Hakemisto, välimuisti_rakentaa_nimihakemiston) {
  const QString polku = testipaketit::Kirjoita(
      kansio, u"n.kiz"_s,
      Paketti({{u"a\\Kuva.JPG"_s, "1"}, {u"b\\kuva.jpg"_s, "2"}, {u"c\\Muu.jpg"_s, "3"}}));
  const auto h = Hae_hakemisto(polku);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->Rivit.size(), 4);  // the empty element after the last line feed
  // The stop line is the first one without a semicolon, here the empty element at index 3.
  EXPECT_EQ(h->Pysäytysrivi, 3);
  EXPECT_EQ(Etsi_nimellä(*h, u"KUVA.jpg"_s, true), 1);
  EXPECT_EQ(Etsi_nimellä(*h, u"B\\KUVA.jpg"_s, true), 2);
  EXPECT_EQ(Etsi_nimellä(*h, u"muu.JPG"_s, false), 3);
}

}  // namespace
