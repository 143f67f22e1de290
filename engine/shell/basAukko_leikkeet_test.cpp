// The clip player: the name table, the command builder and the segment
// search over clip indexes written by the index writer.
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSounds_testiympäristö.h"

#include "platform/files/paths.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using äänitesti::Hakemisto;

// A player control that opens every existing file and keeps the commands.
class Kirjaava_soitin : public mSounds::Leikesoitin {
public:
  // An empty name means that no file is open, since the setter below clears it whenever opening
  // fails.
  QString Tiedostonimi() const override { return nimi; }
  void Aseta_tiedostonimi(const QString& polku) override {
    // Both conditions must hold: the file has to exist on disk and `avautuu` be true. A failed
    // open also drops the name held before, so an old file can't pass for the requested one.
    nimi = (avautuu && platform::fileExists(polku)) ? polku : QString();
  }
  // Commands are kept in order and nothing else happens: `tila` stays "stopped" after a "play", so
  // no row of a test is affected by the one before it through the player's status.
  void Komento(const QString& k) override { komennot << k; }
  QString Tila() const override { return tila; }
  // False makes every open fail although the file exists; this is how the tests force the way
  // through the sound queue.
  bool avautuu = true;
  QString nimi;
  QString tila = QStringLiteral("stopped");
  QStringList komennot;
};

// One call of the name lookup. `rivi_ennen` is the row passed in and `rivi` the row expected back;
// the first matters for kinds -1 and 0, which don't choose a row themselves.
struct Nimirivi {
  std::int16_t taso;
  std::int16_t sarja;
  std::int32_t laji;
  std::int32_t rivi_ennen;
  std::int32_t rivi;
  const char* nimi;
};

// Fixture with one listed clip file and a recording player. The file itself is not written here,
// so a test that skips Kirjoita_tekstit meets a name that is listed but can't be found.
class Leikkeet : public äänitesti::Ääniympäristö {
protected:
  void SetUp() override {
    Ääniympäristö::SetUp();
    // The services hold the address of the fixture's own player; the other four services stay
    // null.
    mSounds::Aseta_äänipalvelut({&soitin, nullptr, nullptr, nullptr, nullptr});
    Kirjoita_leikelista({QStringLiteral("SWE_a01_tekstit.snd")});
  }
  // Segments 10, 20, 30 form exercise 1 and 40 exercise 2.
  void Kirjoita_tekstit() {
    // Segments are written as id, start, end and number, exercises as first and last segment
    // counted from 1. Thus {1, 3} covers ids 10, 20 and 30, and {4, 4} covers id 40 alone.
    Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_a01_tekstit"), {"a", "b", "c", "d"},
                           Hakemisto({{10, 0, 1000, 1}, {20, 1000, 2000, 2}, {30, 2000, 3000, 3}, {40, 3000, 4500, 4}},
                                     {{1, 3}, {4, 4}}));
  }
  Kirjaava_soitin soitin;
};

TEST_F(Leikkeet, NimitaulukkoTasonJaSarjanMukaan) {
  // For kinds 1 to 3 the rows go by level in threes: level 2 with kind 2 gives (2 - 1) * 3 + (2 -
  // 1) = 4. Kind 4 starts at row 9, so level 2 gives 10. Set 0 is named "01" like set 1. With kind
  // -1 the row decides alone: row 5 gives a "k" name although the level is 1. Row 17 is past the
  // table and gives an empty name.
  const std::vector<Nimirivi> rivit = {
      {1, 1, 1, 0, 0, "SWE_a01_tekstit"}, {2, 1, 2, 0, 4, "SWE_k01_aukot"}, {3, 0, 3, 0, 8, "SWE_e01_bg"},
      {2, 12, 4, 0, 10, "SWE_k12_ohje"},  {1, 1, 5, 0, 12, "SWE_easy"},     {3, 1, 6, 0, 13, "SWE_sk"},
      {1, 1, 7, 0, 14, "SWE_pal1"},       {1, 1, 8, 0, 15, "SWE_pal2"},     {1, 1, 9, 0, 16, "SWE3s1a"},
      {1, 2, -1, 5, 5, "SWE_k02_bg"},     {1, 1, 0, 7, 7, "SWE_e01_aukot"}, {1, 1, -1, 17, 17, ""},
  };
  // Kind 9 is the disc's own clip file, so a disc number is set before the rows run.
  basAukko::Levynumero = 1;
  for (const Nimirivi& r : rivit) {
    mHarjoitukset::Nykyinen_taso = r.taso;
    mHarjoitukset::Nykyinen_sarja = r.sarja;
    // The lookup writes the chosen row back, so each case works on its own copy.
    std::int32_t rivi = r.rivi_ennen;
    EXPECT_EQ(basAukko::Äänitiedoston_nimi(rivi, r.laji), QString::fromUtf8(r.nimi)) << r.laji << " " << r.taso;
    EXPECT_EQ(rivi, r.rivi) << r.laji;
  }
}

TEST_F(Leikkeet, LindronNimetLajinMukaan) {
  mTuote::Nykyinen = Tuote::Lindro;
  mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("lin");
  // Kinds 0 and 3 share the text file, and the names carry neither level nor set.
  const std::vector<std::pair<int, const char*>> rivit = {{0, "lin_TXT"}, {1, "lin_AU"}, {3, "lin_TXT"},
                                                          {4, "lin_easy"}, {5, "lin_sk"}, {6, "lin_pal"}};
  for (const auto& [laji, nimi] : rivit) {
    std::int32_t rivi = 0;
    EXPECT_EQ(basAukko::Äänitiedoston_nimi(rivi, laji), QString::fromUtf8(nimi));
  }
}

TEST_F(Leikkeet, SoittokomentoTaytetaanMalliin) {
  EXPECT_EQ(basAukko::Muodosta_soittokomento(12340, 15020), QStringLiteral("play from 12340 to 15020"));
}

// One search over the segments of Kirjoita_tekstit. `tulos` is the returned length, which is
// non-zero in mode -2 alone, and `tunnus_jälkeen` is the id left in the caller's string.
struct Hakurivi {
  const char* kuvaus;
  std::int32_t tapa;
  const char* tunnus;
  const char* komento;  // "" none
  std::int32_t tulos;
  const char* tunnus_jälkeen;
};

TEST_F(Leikkeet, SegmenttihakuSoittaaOikeanValin) {
  Kirjoita_tekstit();
  // Id 15 lies between 10 and 20, so in mode -1 the start moves on to 20 and the range runs from
  // 1000 to the exercise's end at 3000. Mode -2 makes no such move: 25 plays nothing. Mode 99
  // finds no end segment and plays segment 20 alone, yet returns 0. Id 40 exists but belongs to
  // exercise 2, so exercise 1 doesn't play it.
  const std::vector<Hakurivi> rivit = {
      {"yksi segmentti", -2, "20", "play from 1000 to 2000", 1000, "20"},
      {"OK alusta loppuun", -1, "OK", "play from 0 to 3000", 0, "OK"},
      {"tunnus kahden valissa", -1, "15", "play from 1000 to 3000", 0, "20"},
      {"tunnukseen N asti", 30, "10", "play from 0 to 3000", 0, "10"},
      {"N puuttuu: loydetty yksin", 99, "20", "play from 1000 to 2000", 0, "20"},
      {"tunnus ei osu", -2, "25", "", 0, "25"},
      {"toisen harjoituksen segmentti ei kuulu valiin", -2, "40", "", 0, "40"},
  };
  for (const Hakurivi& r : rivit) {
    // One player serves all rows, so commands of the previous row must go before the comparison.
    soitin.komennot.clear();
    QString tunnus = QString::fromUtf8(r.tunnus);
    EXPECT_EQ(basAukko::Soita_leike(soitin, tunnus, r.tapa, 1, 1), r.tulos) << r.kuvaus;
    // The whole list is compared, so an extra command fails the row as surely as a wrong one.
    const QStringList odotettu = *r.komento ? QStringList{QString::fromUtf8(r.komento)} : QStringList{};
    EXPECT_EQ(soitin.komennot, odotettu) << r.kuvaus;
    EXPECT_EQ(tunnus, QString::fromUtf8(r.tunnus_jälkeen)) << r.kuvaus;
  }
  EXPECT_EQ(soitin.nimi, mAsetukset::Kansiot.Aanet + QStringLiteral("SWE_a01_tekstit.snd"));
}

TEST_F(Leikkeet, AanetPoisTaiTyhjaTunnusEiSoita) {
  Kirjoita_tekstit();
  QString tunnus = QStringLiteral("20");
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 0;
  EXPECT_EQ(basAukko::Soita_leike(soitin, tunnus, -2, 1, 1), 0);
  // Sounds are switched on again so that the empty id is the sole reason for the second silence.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 1;
  QString tyhjä;
  EXPECT_EQ(basAukko::Soita_leike(soitin, tyhjä, -2, 1, 1), 0);
  EXPECT_TRUE(soitin.komennot.isEmpty());
}

// The list entry written in SetUp is what leads to the prompt: for an unlisted name the locator
// answers "Ei!" before it looks in any folder.
TEST_F(Leikkeet, PuuttuvaTiedostoKysyyLevyaJaPeruttunaEiSoita) {
  // The clip file is listed but nowhere: the disc prompt, then silence.
  testsupport::boxes().expect(platform::msgbox::Cancel, QStringLiteral("Aseta CD-levy asemaan."));
  QString tunnus = QStringLiteral("20");
  EXPECT_EQ(basAukko::Soita_leike(soitin, tunnus, -1, 1, 1), 0);
  EXPECT_TRUE(soitin.komennot.isEmpty());
}

TEST_F(Leikkeet, KunSoitinEiAvaaTiedostoaValiMeneeJonoon) {
  Kirjoita_tekstit();
  soitin.avautuu = false;
  QString tunnus = QStringLiteral("OK");
  EXPECT_EQ(basAukko::Soita_leike(soitin, tunnus, -1, 1, 1), 0);
  EXPECT_TRUE(soitin.komennot.isEmpty());
  // Element 0 is not a clip, so three segments make a size of 4 and the loop starts at 1.
  ASSERT_EQ(mSounds::Äänijono.size(), 4u);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(mSounds::Äänijono[i].Leikenumero, i);
    EXPECT_EQ(mSounds::Äänijono[i].Tauko, 1000);
    EXPECT_EQ(mSounds::Äänijono[i].Tiedostolaji, 0);
  }
  // On this path the id ends as the number of the last queued segment, 3, and not as its id, 30.
  EXPECT_EQ(tunnus, QStringLiteral("3"));
  // The call leaves playing to the timer: it's enabled with an interval of 1 and the queue is
  // still full on return.
  EXPECT_TRUE(mSounds::Timer_Äänisoitto().Enabled());
  EXPECT_EQ(mSounds::Timer_Äänisoitto().Interval(), 1);
  EXPECT_TRUE(mSounds::Timer_Äänisoitto().Tag.isEmpty());
}

TEST_F(Leikkeet, PitkaValiKatkeaaJononKattoon) {
  std::vector<LeikeTietue> leikkeet;
  // All 1500 segments belong to one exercise, so "OK" asks for more than the queue takes.
  for (int i = 1; i <= 1500; ++i) leikkeet.push_back({i, i * 10, i * 10 + 10, i});
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_a01_tekstit"), {"a"},
                         Hakemisto(leikkeet, {{1, 1500}}));
  soitin.avautuu = false;
  QString tunnus = QStringLiteral("OK");
  basAukko::Soita_leike(soitin, tunnus, -1, 1, 1);
  // The one extra is the unused element 0. The last entry's number equals the limit, so the queue
  // keeps the beginning of the range and drops its tail.
  EXPECT_EQ(mSounds::Äänijono.size(), std::size_t(mSounds::Äänijonon_enimmäiskoko) + 1);
  EXPECT_EQ(mSounds::Äänijono.back().Leikenumero, mSounds::Äänijonon_enimmäiskoko);
}

TEST_F(Leikkeet, HakemistotLuetaanKerranJaSailyvat) {
  Kirjoita_tekstit();
  basAukko::Lue_leikehakemisto(1);
  EXPECT_TRUE(basAukko::Leikehakemisto_kohta(0, 1).Ladattu());
  // A later change on disk is not read again.
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_a01_tekstit"), {"a"},
                         Hakemisto({{99, 0, 5, 1}, {98, 5, 9, 2}}));
  // Row 0 of set 1 is already loaded, so this call must leave it alone.
  basAukko::Lue_leikehakemisto(1);
  // Index 1 is the first segment; 99 here would mean that the changed file had been read.
  EXPECT_EQ(basAukko::Leikehakemisto_kohta(0, 1).Leikkeet[1].Tunnus, 10);
  // No file was written for row 1, and its index simply stays unloaded.
  EXPECT_FALSE(basAukko::Leikehakemisto_kohta(1, 1).Ladattu());
}

}  // namespace
