/*
 * Tests what the end of an exercise run stores: the best total, the packed results of three-part
 * exercises, the run counters, the group means and Lindro's section counts. Suorita plays one run
 * by setting the current exercise, setting up the slots, writing a total straight into slot 0 and
 * calling Harjoitus_päättyi. The fixture replaces the window and saving services with callbacks
 * that count their calls. Other tests fill in the pupil's results by hand and call
 * Laske_keskiarvot directly.
 */
#include "engine/scoring/Pisteytystesti.h"

namespace {

class Tulokset : public Pisteytystesti {
protected:
  void SetUp() override {
    Pisteytystesti::SetUp();
    // Exercises 1 and 2 belong to the first group and 3 to the second, while the group of 4 is
    // missing from the code list below, so it must count nowhere.
    mHarjoitukset::Harjoituskohdat = {Kohta(0, QString()), Kohta(1, QStringLiteral("Verbit")),
                                      Kohta(2, QStringLiteral("Verbit")), Kohta(3, QStringLiteral("Substantiivit")),
                                      Kohta(4, QStringLiteral("Tuntematon"))};
    // Maps an exercise number to its row; here the two are equal.
    mHarjoitukset::Harjoitusindeksi = {0, 1, 2, 3, 4};
    Pisteytyksen_palvelut::Ryhmäkoodit = [] { return QStringList{QStringLiteral("Verbit"), QStringLiteral("Substantiivit")}; };
    // The callbacks hold a pointer to this fixture, so they must not be called after it is
    // destroyed.
    Pisteytyksen_palvelut::Tallenna_oppilastiedot = [this] { ++tallennuksia; };
    Pisteytyksen_palvelut::Näytä_loppupalaute = [this](bool) {
      ++palautteita;
      mYleisetTolp::Loppupalaute_näytetty = true;
    };
    Pisteytyksen_palvelut::Päivitä_pistemittari = [this](float arvo, float täysi) { mittari = {arvo, täysi}; };
    OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
    // Five elements serve exercise numbers 0 to 4; a higher number lies outside the lists.
    t.Harjoitustulokset.assign(5, 0.0);
    t.Suorituskerrat.assign(5, 0);
    t.Aiheen_virheet.assign(5, 0);
    t.Aiheen_tapahtumat.assign(5, 0);
  }

  static HarjoitusKohtaTietue Kohta(std::int16_t numero, const QString& ryhmä) {
    HarjoitusKohtaTietue k;
    k.Numero = numero;
    k.Ryhmäkoodi = ryhmä;
    return k;
  }

  // One run of exercise n, part k, with total points `pisteet` (or just a
  // wrong attempt when 0).
  void Suorita(std::int16_t n, std::int16_t osa, float pisteet, std::int16_t ryhmä = 1) {
    mHarjoitukset::Nykyinen_harjoitus = n;
    mHarjoitukset::Tripla_osa = osa;
    mHarjoitukset::Nykyinen_ryhmä = ryhmä;
    // Set anew for each run, because the end of a run puts the type back to 0.
    mHarjoitukset::Nykyinen_tyyppi = 6;
    ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(1, {}));
    // The total goes in directly, so a test can choose values such as 99.96 without finding events
    // that produce them. A run of 0 points needs a wrong attempt, or it would count as not
    // attempted and nothing would be stored.
    if (pisteet != 0)
      mPisteytys::Pistepaikat[0].Ansaitut = pisteet;
    else
      mPisteytys::Pistepaikat[0].Virheet = 1;
    mYleisetTolp::Harjoitus_päättyi();
  }

  int tallennuksia = 0;
  int palautteita = 0;
  // Starts at values no run reports, so {0, 100} can come only from the callback.
  std::pair<float, float> mittari{-1, -1};
};

struct Osasuoritus {
  std::int16_t osa;
  float pisteet;
};

// A list of runs of exercise 3 with the packed number they must leave behind. The whole part is
// the rounded mean of the parts done; the decimals are three digits for each of parts 1 to 3 and a
// closing 1.
struct Triplaesimerkki {
  const char* kuvaus;
  std::vector<Osasuoritus> suoritukset;
  double tallennettu;
  std::array<float, 4> osat;  // mean, parts 1..3
};

class Triplatesti : public Tulokset, public testing::WithParamInterface<Triplaesimerkki> {};

TEST_P(Triplatesti, PacksEachPartsBest) {
  const Triplaesimerkki& e = GetParam();
  for (const Osasuoritus& s : e.suoritukset) Suorita(3, s.osa, s.pisteet);
  EXPECT_DOUBLE_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset[3], e.tallennettu) << e.kuvaus;
  // Part 0 asks for the mean, 1 to 3 for a single part.
  for (std::int16_t osa = 0; osa <= 3; ++osa)
    EXPECT_FLOAT_EQ(mYleisetTolp::Hae_harjoituksen_tulos(3, osa), e.osat[static_cast<std::size_t>(osa)])
        << e.kuvaus << ", part " << osa;
}

// 85.3 and 100 have the mean 92.65, rounded to 93; their codes 853, 000 and 100 with the closing 1
// give 93.8530001001. A code is ten times the points, but "100" means a full 100, so 10.0 moves to
// 101 and 10.1 to 102, and they read back as 10.1 and 10.2. A part not done has code 000 and is
// left out of the mean. 2.5 and 2.5 have the mean 2.5, which rounds to the even 2.
INSTANTIATE_TEST_SUITE_P(
    Esimerkit, Triplatesti,
    testing::Values(
        Triplaesimerkki{"85.3 in part 1, then 100 in part 3", {{1, 85.3f}, {3, 100}}, 93.8530001001, {93, 85.3f, 0, 100}},
        Triplaesimerkki{"10.0 is stored as code 101", {{2, 10.0f}}, 10.0001010001, {10, 0, 10.1f, 0}},
        Triplaesimerkki{"10.1 is stored as code 102", {{2, 10.1f}}, 10.0001020001, {10, 0, 10.2f, 0}},
        Triplaesimerkki{"99.96 is written 100.0 and becomes code 100", {{1, 99.96f}}, 100.1000000001, {100, 100, 0, 0}},
        // Codes compare as text: "853" replaces "100", "100" does not replace "853".
        Triplaesimerkki{"853 replaces a full 100", {{1, 100}, {1, 85.3f}}, 85.8530000001, {85, 85.3f, 0, 0}},
        Triplaesimerkki{"a full 100 does not replace 853", {{1, 85.3f}, {1, 100}}, 85.8530000001, {85, 85.3f, 0, 0}},
        Triplaesimerkki{"a better part total replaces the worse", {{1, 50}, {1, 85.3f}}, 85.8530000001, {85, 85.3f, 0, 0}},
        Triplaesimerkki{"a worse part total keeps the better", {{2, 60}, {2, 55.5f}}, 60.0006000001, {60, 0, 60, 0}},
        Triplaesimerkki{"a mean of halves rounds to even", {{1, 2.5f}, {2, 2.5f}}, 2.0250250001, {2, 2.5f, 2.5f, 0}}),
    [](const testing::TestParamInfo<Triplaesimerkki>& info) { return "case" + std::to_string(info.index); });

TEST_F(Tulokset, NeverDoneExerciseReadsZeroForEveryPart) {
  // Parts -1 and 4 do not exist and must read 0 as well, as must exercise 99, which lies beyond
  // the result list.
  for (std::int16_t osa = -1; osa <= 4; ++osa) EXPECT_FLOAT_EQ(mYleisetTolp::Hae_harjoituksen_tulos(1, osa), 0);
  EXPECT_FLOAT_EQ(mYleisetTolp::Hae_harjoituksen_tulos(99, 0), 0);
}

struct Tavallinen {
  float ensin, sitten, tallennettu;
};

class Parhaan_tulos : public Tulokset, public testing::WithParamInterface<Tavallinen> {};

TEST_P(Parhaan_tulos, KeepsTheBestTotal) {
  Suorita(1, 0, GetParam().ensin);
  Suorita(1, 0, GetParam().sitten);
  EXPECT_DOUBLE_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset[1], GetParam().tallennettu);
  // The run counter rises even when the second total is worse and is not kept.
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Suorituskerrat[1], 2);
}

INSTANTIATE_TEST_SUITE_P(Esimerkit, Parhaan_tulos,
                         testing::Values(Tavallinen{80, 70, 80}, Tavallinen{80, 80, 80}, Tavallinen{70, 80, 80}));

TEST_F(Tulokset, EndOfAnAttemptedRunCountsStoresAndSaves) {
  Suorita(1, 0, 75);
  EXPECT_EQ(palautteita, 1);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Suorituskerrat[1], 1);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Ryhmän_suoritukset[1], 1);
  EXPECT_FLOAT_EQ(mYleisetTolp::Oppilastulokset.Ryhmäkeskiarvot[1], 75);
  EXPECT_FALSE(mYleisetTolp::Harjoitus_aloitettu);
  EXPECT_EQ(mHarjoitukset::Nykyinen_tyyppi, 0);
  // Suorita does not set the subtype and the reset leaves it 0, so this 1 comes from the run
  // itself.
  EXPECT_EQ(mHarjoitukset::Nykyinen_alityyppi, 1);
  EXPECT_EQ(tallennuksia, 1);
  EXPECT_EQ(mittari, (std::pair<float, float>{0, 100}));
}

TEST_F(Tulokset, FeedbackAlreadyShownIsNotShownAgain) {
  mHarjoitukset::Nykyinen_harjoitus = 1;
  mHarjoitukset::Nykyinen_ryhmä = 1;
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(1, {}));
  mPisteytys::Pistepaikat[0].Ansaitut = 50;
  // Set after the slots are set up, as when the feedback was shown during the run. It holds back
  // the second showing but not the storing of the 50 points.
  mYleisetTolp::Loppupalaute_näytetty = true;
  mYleisetTolp::Harjoitus_päättyi();
  EXPECT_EQ(palautteita, 0);
  EXPECT_DOUBLE_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset[1], 50);
}

TEST_F(Tulokset, LeavingWithoutAnAttemptStoresNothingButResetsAndSaves) {
  mHarjoitukset::Nykyinen_harjoitus = 1;
  mHarjoitukset::Nykyinen_tyyppi = 6;
  mHarjoitukset::Tripla_osa = 2;
  // Three items are set up but no event follows, so the run ends unattempted: no feedback and no
  // run counted, yet type and part go back to 0 and saving still happens.
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(3, {}));
  mYleisetTolp::Harjoitus_päättyi();
  EXPECT_EQ(palautteita, 0);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Suorituskerrat[1], 0);
  EXPECT_EQ(mHarjoitukset::Nykyinen_tyyppi, 0);
  EXPECT_EQ(mHarjoitukset::Tripla_osa, 0);
  EXPECT_EQ(tallennuksia, 1);
}

TEST_F(Tulokset, WithTheRegisterOffTheRunStaysSetUpAndNothingIsSaved) {
  // With the register off the total is still kept in memory, but the end of the run stops short of
  // clearing the started flag and saving.
  mAsetukset::IniAsetukset.Rekisteri = 0;
  Suorita(1, 0, 60);
  EXPECT_DOUBLE_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset[1], 60);
  EXPECT_TRUE(mYleisetTolp::Harjoitus_aloitettu);
  EXPECT_EQ(tallennuksia, 0);
}

TEST_F(Tulokset, GroupOutsideTheTwentyIsNotCountedAndTheRunStillEnds) {
  // Group 21 is one past the last group, so only the group counting is skipped; the result is
  // stored and saved.
  Suorita(1, 0, 60, 21);
  EXPECT_DOUBLE_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset[1], 60);
  EXPECT_EQ(tallennuksia, 1);
  EXPECT_EQ(mHarjoitukset::Nykyinen_tyyppi, 0);
}

TEST_F(Tulokset, GroupAveragesAreOverTheGroupsDoneExercises) {
  OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  t.Harjoitustulokset = {0, 80, 60, 90, 100};
  t.Suorituskerrat = {0, 1, 2, 1, 1};
  // Deliberately unlike the number of exercises done. Verbit has 80 and 60, so its mean is 140 / 2
  // = 70; dividing by these 3 runs would give 46.7.
  t.Ryhmän_suoritukset[1] = 3;
  t.Ryhmän_suoritukset[2] = 1;
  mYleisetTolp::Laske_keskiarvot();
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[1], 70);
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[2], 90);
  // Exercise 4's group is not in the menu grid.
  for (int g = 3; g <= Ryhmien_määrä; ++g) EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[static_cast<std::size_t>(g)], 0);
}

// A three-part entry counts with the mean its parts show: three parts of 95
// are stored as 95.9509509501 and count as 95, also beside an ordinary
// exercise of the group.
TEST_F(Tulokset, AThreePartEntryCountsInTheGroupMeanWithItsPartsMean) {
  // Each part is a run of its own in group 2, and the three codes 950 make up the decimals.
  for (std::int16_t osa = 1; osa <= 3; ++osa) Suorita(3, osa, 95, 2);
  OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  EXPECT_DOUBLE_EQ(t.Harjoitustulokset[3], 95.9509509501);
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[2], 95);
  t.Harjoitustulokset[1] = 80;
  t.Suorituskerrat[1] = 1;
  mHarjoitukset::Harjoituskohdat[1].Ryhmäkoodi = QStringLiteral("Substantiivit");
  mYleisetTolp::Laske_keskiarvot();
  // 80 and 95 give 87.5; using the packed 95.95 as it stands would give a higher mean.
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[2], 87.5f);
  // The parts 85.3 and 100 show a mean of 93.
  t.Harjoitustulokset[3] = 93.8530001001;
  mYleisetTolp::Laske_keskiarvot();
  // 80 and 93 give 86.5.
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[2], 86.5f);
}

// Exercise 1 is held by rows 1 and 4; the index gives the last, so it counts
// in Substantiivit with 2 and 3: 80 + 60 + 90.
TEST_F(Tulokset, AGroupWithAZeroRunCounterKeepsThePlainSumAndTheIndexFindsTheEntry) {
  mHarjoitukset::Harjoituskohdat = {Kohta(0, QString()), Kohta(1, QStringLiteral("Verbit")),
                                    Kohta(2, QStringLiteral("Substantiivit")), Kohta(3, QStringLiteral("Substantiivit")),
                                    Kohta(1, QStringLiteral("Substantiivit"))};
  // Exercise 1 points to row 4, not to row 1, which has the same number but another group.
  mHarjoitukset::Harjoitusindeksi = {0, 4, 2, 3};
  OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  t.Harjoitustulokset = {0, 80, 60, 90};
  t.Suorituskerrat = {0, 1, 2, 1};
  t.Ryhmän_suoritukset[1] = 5;
  t.Ryhmän_suoritukset[2] = 0;
  mYleisetTolp::Laske_keskiarvot();
  // No exercise is left in Verbit, so its mean is 0 although its run counter is 5.
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[1], 0);
  // A run counter of 0 leaves the sum undivided. Any other value only switches the division on:
  // with 4 below, the divisor is still the three exercises.
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[2], 230);
  t.Ryhmän_suoritukset[2] = 4;
  mYleisetTolp::Laske_keskiarvot();
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[2], 230.0f / 3);
}

TEST_F(Tulokset, GroupNumberIsThePositionInTheMenusFirstColumn) {
  EXPECT_EQ(mYleisetTolp::Ryhmän_numero(QStringLiteral("Verbit")), 1);
  EXPECT_EQ(mYleisetTolp::Ryhmän_numero(QStringLiteral("Substantiivit")), 2);
  // The comparison is case-sensitive, and an unknown code gives 0, which is no group.
  EXPECT_EQ(mYleisetTolp::Ryhmän_numero(QStringLiteral("verbit")), 0);
}

TEST_F(Tulokset, LindroCountsTheSectionsDoneExercisesAndGivesSpeedGames) {
  mTuote::Nykyinen = Tuote::Lindro;
  Pisteytyksen_palvelut::Nykyisen_jakson_numero = [] { return std::int16_t{2}; };
  // Maps each position in the section to the exercise of the same number.
  Pisteytyksen_palvelut::Jakson_harjoitus = [](std::int16_t k) { return static_cast<std::int16_t>(k); };
  mYleisetTolp::Oppilastulokset.Suorituskerrat[3] = 4;
  Suorita(1, 0, 65);
  // Exercises 1 and 3 are done, which makes 2: the section counts exercises, not the 4 + 1 runs.
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Jakson_tehdyt[2], 2);
  EXPECT_EQ(mYleisetTolp::Pelikerrat[2], 0);
  Suorita(1, 0, 71);
  // A total of 65 gave no games and 71 gives three, so the limit lies between them; these cases do
  // not fix it more closely.
  EXPECT_EQ(mYleisetTolp::Pelikerrat[2], 3);
  // Stays 0 although both runs were made in group 1, since Lindro keeps no group counts.
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Ryhmän_suoritukset[1], 0);
}

}  // namespace
