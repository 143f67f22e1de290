/*
 * Plays the speed game's rules without a window: the tests do by hand what the window's timer and
 * mouse would, drawing a tile, making it the lit one, lighting it and updating the interval. Each
 * game test builds its own Peli, so turns and scores never mix. The best scores and the loaded
 * exercise are shared by the whole run, so the tests that use them clear them at both ends. Seeds
 * are fixed wherever a draw is made.
 */
#include "engine/scoring/mHarjoitukset.h"
#include "lindro/games/mNopeuspeli.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;
namespace np = mNopeuspeli;

namespace {

TEST(Nopeuspeli, IntervalsFallAsTilesLight) {
  np::Peli p;
  std::vector<int> välit;
  for (int i = 0; i < 120; ++i) {
    p.Valitse_seuraava();
    // Valitse_seuraava only chooses; the caller makes the choice the lit tile, and the next draw
    // avoids that tile.
    p.Palava_pallukka = p.Seuraava_pallukka;
    p.Sytytä(p.Palava_pallukka);
    p.Päivitä_viive();
    välit.push_back(p.Viive);
  }
  const std::vector<int> alku{951, 905, 862, 822, 785, 750, 718, 688, 660, 634};
  EXPECT_EQ(std::vector<int>(välit.begin(), välit.begin() + 10), alku);
  // Index 48 holds the interval after the 49th lighting, so these three values span the 50th.
  EXPECT_EQ(välit[48], 287);
  EXPECT_EQ(välit[49], 282);
  EXPECT_EQ(välit[50], 277);
  EXPECT_EQ(välit.back(), 97);
}

TEST(Nopeuspeli, NoTileTwiceInARow) {
  platform::vb::Randomize(5);
  np::Peli p;
  std::set<int> nähdyt;
  for (int i = 0; i < 200; ++i) {
    // Palava_pallukka starts at 0, so the first draw cannot give tile 0.
    const int ennen = p.Palava_pallukka;
    p.Valitse_seuraava();
    EXPECT_NE(p.Seuraava_pallukka, ennen);
    p.Palava_pallukka = p.Seuraava_pallukka;
    nähdyt.insert(p.Palava_pallukka);
  }
  EXPECT_EQ(nähdyt, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(Nopeuspeli, PressesFollowTheOrderOfLighting) {
  np::Peli p;
  // Nothing is pressed while the three light, so the presses below start from position 0.
  for (std::int16_t t : {2, 4, 1}) p.Sytytä(t);
  EXPECT_TRUE(p.Paina(2));
  EXPECT_TRUE(p.Paina(4));
  EXPECT_EQ(p.Pistesumma, 2);
  EXPECT_TRUE(p.Paina(1));
  // Ahead of the lit tiles: wrong.
  EXPECT_FALSE(p.Paina(0));
  EXPECT_EQ(p.Pistesumma, 3);
}

TEST(Nopeuspeli, TurnEndsTwentyBehindOrAfterThreeHundred) {
  np::Peli p;
  // 19 lit and none pressed is one short of the limit; the next lighting makes it 20.
  for (int i = 0; i < 19; ++i) p.Sytytä(0);
  EXPECT_FALSE(p.Kierros_täynnä());
  p.Sytytä(1);
  EXPECT_TRUE(p.Kierros_täynnä());
  np::Peli q;
  for (int i = 0; i < 300; ++i) {
    EXPECT_FALSE(q.Kierros_täynnä());
    q.Sytytä(std::int16_t(i % 5));
    // Pressing each tile at once keeps the pupil 0 behind, so only the count of 300 can end this
    // turn.
    q.Paina(std::int16_t(i % 5));
  }
  EXPECT_TRUE(q.Kierros_täynnä());
  q.Alusta_kierros();
  EXPECT_EQ(q.Syttyneiden_määrä, 0);
  EXPECT_EQ(q.Viive, 1000);
  // A new turn clears the lit tiles and the interval but keeps the score. The empty marks differ,
  // -1 for lit and -2 for pressed, so an untouched position never looks like a right press.
  EXPECT_EQ(q.Pistesumma, 300);
  EXPECT_EQ(q.Syttyneet[0], -1);
  EXPECT_EQ(q.Painetut[0], -2);
}

TEST(Nopeuspeli, GameEndsAtAWrongWordOrAfterTheTenthAttempt) {
  np::Peli p;
  EXPECT_TRUE(p.Peli_päättyy(true));
  p.Sanamäärä = 10;
  EXPECT_FALSE(p.Peli_päättyy(false));
  p.Sanamäärä = 11;
  EXPECT_TRUE(p.Peli_päättyy(false));
}

TEST(Nopeuspeli, BestResults) {
  np::Nopeuspelin_parhaat = {};
  const QDate päivä(2026, 3, 7);
  // Even an empty table refuses 0, because a score must be above the one it displaces.
  EXPECT_FALSE(np::Lisää_ennätys(0, päivä));
  EXPECT_TRUE(np::Lisää_ennätys(10, päivä));
  EXPECT_TRUE(np::Lisää_ennätys(10, QDate(2026, 3, 8)));
  EXPECT_EQ(np::Nopeuspelin_parhaat[1], (EnnätysTietue{10, u"07.03.2026"_s}));
  EXPECT_EQ(np::Nopeuspelin_parhaat[2].Päivä, u"08.03.2026"_s);
  // 20 to 27 take positions 8 up to 1, leaving the two tens at 9 and 10.
  for (int i = 0; i < 8; ++i) np::Lisää_ennätys(std::int16_t(20 + i), päivä);
  EXPECT_EQ(np::Nopeuspelin_parhaat[10].Pisteet, 10);
  // Equal to the tenth: does not enter; higher: pushes it out.
  EXPECT_FALSE(np::Lisää_ennätys(10, päivä));
  EXPECT_TRUE(np::Lisää_ennätys(11, päivä));
  EXPECT_EQ(np::Nopeuspelin_parhaat[9].Pisteet, 11);
  // 11 enters at 9 and moves the ten of 7 March to 10; the ten of 8 March drops out.
  EXPECT_EQ(np::Nopeuspelin_parhaat[10], (EnnätysTietue{10, u"07.03.2026"_s}));
  EXPECT_EQ(np::Nopeuspelin_parhaat[1].Pisteet, 27);
  EXPECT_EQ(np::Ennätysrivi({12, u"17.12.2026"_s}), u"Pisteet:  12   (17.12.2026)"_s);
  np::Nopeuspelin_parhaat = {};
}

TEST(Nopeuspeli, ExerciseOfTheSection) {
  EXPECT_EQ(np::Harjoituksen_numero(1, 1, 0.7F), 1);
  // A draw of exactly 0.5 belongs to the eleventh exercise.
  EXPECT_EQ(np::Harjoituksen_numero(1, 1, 0.5F), 11);
  EXPECT_EQ(np::Harjoituksen_numero(2, 3, 0.9F), 101);
}

TEST(Nopeuspeli, WordsInPairsAndDrawnDistinct) {
  mHarjoitukset::Nollaa();
  auto& t = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  t.Mitoita(0, 5);
  // Index 0 is padding, as items count from 1. Items 1 to 4 form the pairs; of their texts one
  // repeats and one is empty, which leaves "auto" and "talo" to draw.
  const char* suomeksi[] = {"", "auto", "talo", "auto", "", "kissa"};
  for (int i = 1; i <= 5; ++i) {
    t[i].Rivit.Mitoita(0, 0);
    t[i].Rivit[0] = {u"sv%1"_s.arg(i), QString(), QString(), QString::number(30 + i), QString(), 0};
    t[i].Teksti = QString::fromUtf8(suomeksi[i]);
  }
  const auto lista = np::Pelin_sanalista();
  ASSERT_EQ(lista.size(), 4u);  // the odd fifth item is left out
  EXPECT_EQ(lista[0], (PelisanaTietue{u"auto"_s, u"sv1"_s, 31}));
  platform::vb::Randomize(9);
  const auto sanat = np::Arvo_sanat(lista, 5);
  ASSERT_EQ(sanat.size(), 2u);  // only two distinct words there
  EXPECT_NE(sanat[0].Suomeksi, sanat[1].Suomeksi);
  EXPECT_TRUE(np::Arvo_sanat({}, 3).empty());
  EXPECT_TRUE(np::Oikea_vastaus(u"bil"_s, u"  bil "_s));
  EXPECT_FALSE(np::Oikea_vastaus(u"bil"_s, u"Bil"_s));
  mHarjoitukset::Nollaa();
}

}  // namespace
