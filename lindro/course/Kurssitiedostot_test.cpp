// Book-series exercise files, exercise texts and background picture names.
#include "lindro/course/Kurssitiedostot.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Gives each test its own exercise folder and a fixed running exercise, number 7 with a menu
// title. The loader works on global state, so SetUp fills what it reads and TearDown resets it for
// the tests that follow.
struct Kurssitiedostot : ::testing::Test {
  testsupport::TempFolder kansio;
  void SetUp() override {
    mTuote::Nykyinen = Tuote::Lindro;
    mAsetukset::Kansiot.Tehtavat = kansio.programPath();
    mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("lin");
    mHarjoitukset::Nykyinen_harjoitus = 7;
    mHarjoitukset::Nykyinen_otsikko = QStringLiteral("61. Eläimet");
  }
  void TearDown() override {
    mHarjoitukset::Nollaa();
    mKuvaKäsittely::Nollaa();
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  // An exercise of two items, the second not scored, texts enciphered.
  void Kirjoita(const QString& nimi) {
    // The title written here differs from the menu's on purpose, so a test can tell which of the
    // two ended up in the loaded record.
    HarjoitusTiedostoTietue h;
    h.Otsikko.Teksti2 = QStringLiteral("tiedoston otsikko");
    h.Otsikko.Tyyppinimi = QStringLiteral("sanelu");
    // Bounds 0..2 give an element 0 that is not an item, and items 1 and 2.
    h.Tehtävät.Mitoita(0, 2);
    h.Tehtävät[1].Teksti = QStringLiteral("Hej på dig");
    h.Tehtävät[2].Pisteytysmerkki = 1;
    // Enciphers the record before it is written, so the plain texts the tests expect come back
    // only if the loader deciphers them.
    Harjoitustiedosto::Salaa(h);
    kansio.write(nimi, Harjoitustiedosto::Kirjoita(h));
  }
};

TEST_F(Kurssitiedostot, PrefixesBySeries) {
  struct Tapaus {
    std::int16_t sarja;
    const char* nimi;
  };
  // Only 0, 1 and 2 have prefixes of their own; 3, 7 and -1 all end in the last branch.
  for (const Tapaus& t : {Tapaus{0, "DT007.EAT"}, {1, "FF007.EAT"}, {2, "KL007.EAT"}, {3, "KM007.EAT"},
                          {7, "KM007.EAT"}, {-1, "KM007.EAT"}})
    EXPECT_EQ(mHarjoitukset::Kirjasarjan_tiedostonimi(t.sarja, 7), QString::fromLatin1(t.nimi));
  EXPECT_EQ(mHarjoitukset::Kirjasarjan_tiedostonimi(0, 1234), QStringLiteral("DT1234.EAT"));
}

TEST_F(Kurssitiedostot, MissingSeriesFileFallsBackToKm) {
  // Only the KM file exists, so asking for series 0 misses DT007.EAT and takes the second path.
  Kirjoita(QStringLiteral("KM007.EAT"));
  ASSERT_TRUE(mHarjoitukset::Lue_kirjasarjan_harjoitus(0));
  EXPECT_TRUE(mHarjoitukset::Kirjasarjan_harjoitus);
  const auto& h = mHarjoitukset::Ladattu_harjoitus;
  // The file's own "tiedoston otsikko" has been replaced by the menu's title, while Tyyppinimi
  // below still comes from the file.
  EXPECT_EQ(h.Otsikko.Teksti2, QStringLiteral("61. Eläimet"));
  EXPECT_EQ(h.Otsikko.Varalla1, 7);
  EXPECT_EQ(h.Otsikko.Tyyppinimi, QStringLiteral("sanelu"));
  EXPECT_EQ(h.Tehtävät[1].Teksti, QStringLiteral("Hej på dig"));
}

TEST_F(Kurssitiedostot, NoSeriesFileLoadsNothing) {
  EXPECT_FALSE(mHarjoitukset::Lue_kirjasarjan_harjoitus(1));
  EXPECT_FALSE(mHarjoitukset::Kirjasarjan_harjoitus);
  // The first call found no file at all; now one exists but does not parse, which takes the
  // exception path to the same false.
  kansio.write(QStringLiteral("FF007.EAT"), QByteArray("rikki"));
  EXPECT_FALSE(mHarjoitukset::Lue_kirjasarjan_harjoitus(1));
}

// Every attempt marks an exercise-file load; a damaged file gives False
// with no message and leaves the exercise loaded before it as it was.
TEST_F(Kurssitiedostot, DamagedSeriesFileKeepsTheLoadedExercise) {
  Kirjoita(QStringLiteral("KM007.EAT"));
  ASSERT_TRUE(mHarjoitukset::Lue_kirjasarjan_harjoitus(3));
  // Set to values a load would change, so the checks below show what the failed attempt touched:
  // the source mark goes to 2, the flag stays false.
  mHarjoitukset::Harjoituksen_lähde = 1;
  mHarjoitukset::Kirjasarjan_harjoitus = false;
  // A new number makes the check on Varalla1 meaningful: 7 there proves the header is still that
  // of the earlier exercise.
  mHarjoitukset::Nykyinen_harjoitus = 8;
  kansio.write(QStringLiteral("KM008.EAT"), QByteArray("rikki"));
  EXPECT_FALSE(mHarjoitukset::Lue_kirjasarjan_harjoitus(3));
  EXPECT_EQ(mHarjoitukset::Harjoituksen_lähde, 2);
  EXPECT_FALSE(mHarjoitukset::Kirjasarjan_harjoitus);
  EXPECT_EQ(mHarjoitukset::Ladattu_harjoitus.Otsikko.Varalla1, 7);
  EXPECT_EQ(mHarjoitukset::Ladattu_harjoitus.Tehtävät[1].Teksti, QStringLiteral("Hej på dig"));
  // A missing file too marks the attempt.
  mHarjoitukset::Harjoituksen_lähde = 1;
  // Exercise 9 has neither a DT nor a KM file, so the load stops before reading anything.
  mHarjoitukset::Nykyinen_harjoitus = 9;
  EXPECT_FALSE(mHarjoitukset::Lue_kirjasarjan_harjoitus(0));
  EXPECT_EQ(mHarjoitukset::Harjoituksen_lähde, 2);
}

TEST_F(Kurssitiedostot, ExerciseTextIsDeciphered) {
  QByteArray tavut = platform::toCp1252(QStringLiteral("Lyssna på mig"));
  platform::encipherInPlace(tavut);
  // The name is built as Kielitunnus "lin", the padded number "007" and the ending ".sa2".
  kansio.write(QStringLiteral("lin007.sa2"), tavut);
  QString teksti = QStringLiteral("ennallaan");
  // Number 8 has no file, so teksti must keep its starting value.
  EXPECT_FALSE(mYleinen::Lue_harjoitusteksti(8, teksti, QStringLiteral(".sa2")));
  EXPECT_EQ(teksti, QStringLiteral("ennallaan"));
  EXPECT_TRUE(mYleinen::Lue_harjoitusteksti(7, teksti, QStringLiteral(".sa2")));
  EXPECT_EQ(teksti, QStringLiteral("Lyssna på mig"));
}

TEST_F(Kurssitiedostot, PictureNameIsTheFirstOfTheExercise) {
  // Two entries carry number 7 and an entry for 5 stands before them, so the test covers both
  // skipping and taking the first match.
  mKuvaKäsittely::Kuvanimet = {{5, QStringLiteral("meri")}, {7, QStringLiteral("metsa")}, {7, QStringLiteral("toinen")}};
  EXPECT_EQ(mKuvaPaketti::Hae_harjoituksen_kuvanimi(), QStringLiteral("metsa"));
  mHarjoitukset::Nykyinen_harjoitus = 6;
  EXPECT_TRUE(mKuvaPaketti::Hae_harjoituksen_kuvanimi().isEmpty());
}

}  // namespace
