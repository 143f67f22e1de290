// The puzzles' link to the vocabulary, as the program's wiring sets it:
// reading and recording through the start-up.
#include "vocabulary/crossword/windows/Pulmaikkunatesti.h"
#include "vocabulary/crossword/windows/Pulmasanasto.h"

namespace {

class Pulmien_sanasto : public Pulmaikkunatesti {};

TEST_F(Pulmien_sanasto, sanasto_ja_kirjaus_kulkevat_alustuksen_kautta) {
  Sanastoyhteys& s = Pulmat::Sanastot();
  ASSERT_EQ(s.Sanasto().size(), MODULE1::Sanasto.size());
  EXPECT_EQ(s.Sanasto()[1].Vierassana, MODULE1::Sanasto[1].Vierassana);
  EXPECT_EQ(s.Sanasto()[1].Kuvanumero, MODULE1::Sanasto[1].Kuvanumero);
  EXPECT_EQ(s.Sanavalinta(), MODULE1::Sanavalinta);
  // A word without a stored picture offers none to the puzzles.
  MODULE1::Sanasto[2].On_kuva = 0;
  Pulmaikkunat::Päivitä_sanasto();
  EXPECT_EQ(s.Sanasto()[2].Kuvanumero, 0);
  EXPECT_EQ(s.Käsittele_tähtimerkit(u"en *katt* här"_s, 0), u"en katt här"_s);
  GLOBAL::Aloita_harjoitustila(7);
  GLOBAL::Harjoitustila.Tehtävämäärä = 4;
  s.Kirjaa_vastaus(1, 2500, true);
  s.Kirjaa_vastaus(1, -1250, false);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 1250);
  s.Aseta_sanajoukko({0, 3, 4});
  EXPECT_EQ(GLOBAL::Harjoitustila.Sanajoukko, (std::vector<std::int16_t>{0, 3, 4}));
}

}  // namespace
