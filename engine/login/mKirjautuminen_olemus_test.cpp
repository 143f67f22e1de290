/*
 * Checks how the settings file and the pupil's own settings share the decision on the look after a
 * login. Both sources are global records, so the fixture resets them around each test. One test
 * writes both records and looks at which values survive, the other runs a table of who may choose.
 */
#include "engine/login/mKirjautuminen.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"

#include <gtest/gtest.h>

namespace {

class Olemus : public ::testing::Test {
protected:
  void SetUp() override { Nollaa(); }
  void TearDown() override { Nollaa(); }
  static void Nollaa() {
    mAsetukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
  }
};

TEST_F(Olemus, SettingsFileSkinsReplaceThePupilsUnlessDefault) {
  auto& k = mKäyttäjäasetukset::Käyttäjäasetukset;
  k.Olemus = {QStringLiteral("Oma palkki"), QStringLiteral("Oma teema"), 1, 0, QStringLiteral("Oma tausta")};
  k.Asetukset.Valikkotausta = QStringLiteral("Oma tausta");
  // Capitals show that the default word is recognised in any letter case.
  mAsetukset::IniAsetukset.Painikepalkki = QStringLiteral("OLETUS");
  mAsetukset::IniAsetukset.Taustamalli = QStringLiteral("Koulu");
  mAsetukset::IniAsetukset.Valikkokuva = QStringLiteral("Talvi");
  mKirjautuminen::Sovella_asetustiedoston_olemukset();
  EXPECT_EQ(k.Olemus.Painikepalkin_olemus, QStringLiteral("Oma palkki"));
  EXPECT_EQ(k.Olemus.Teema, QStringLiteral("Koulu"));
  EXPECT_EQ(k.Olemus.Valikkotausta, QStringLiteral("Talvi"));
  EXPECT_EQ(k.Asetukset.Valikkotausta, QStringLiteral("Talvi"));
}

TEST_F(Olemus, DimmedBackgroundsBoxFollowsWhoMayChoose) {
  struct Rivi {
    std::int16_t valittavissa, vaalennus, ini, odotettu;
  };
  // In each row the two sources hold opposite values, so reading the wrong one fails the row.
  for (const Rivi& r : {Rivi{-1, 1, 0, 1}, Rivi{-1, 0, 1, 0}, Rivi{0, 1, 0, 0}, Rivi{0, 0, 1, 1}}) {
    mAsetukset::Vaalennus_valittavissa = r.valittavissa;
    mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus = r.vaalennus;
    mAsetukset::IniAsetukset.Taustavaalennus = r.ini;
    EXPECT_EQ(mKirjautuminen::Vaalennettujen_taustojen_valinta(), r.odotettu);
  }
}

}  // namespace
