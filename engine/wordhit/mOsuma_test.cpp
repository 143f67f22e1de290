/*
 * Checks how mOsuma::Lue_osumaharjoitus turns a loaded exercise into items, target slots and score
 * shares. Each test builds an exercise, stores it in the global mHarjoitukset::Ladattu_harjoitus,
 * runs the reader and then inspects the globals it filled. Entry 0 of the item list and of the
 * score list is a placeholder, so the expected sizes are one above the item count.
 */
#include "engine/wordhit/mOsuma.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/wordhit/Osumatesti.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using namespace osumatesti;

namespace {

// The reader's input and results are globals, so the fixture clears them around each test;
// otherwise one test's items or shares could satisfy the next.
class OsumaLataus : public ::testing::Test {
protected:
  void SetUp() override {
    mOsuma::Nollaa();
    mPisteytys::Pistepaikat.clear();
  }
  void TearDown() override {
    mOsuma::Nollaa();
    mHarjoitukset::Ladattu_harjoitus = {};
  }
  static bool Lue(const HarjoitusTiedostoTietue& h) {
    mHarjoitukset::Ladattu_harjoitus = h;
    return mOsuma::Lue_osumaharjoitus(false);
  }
};

TEST_F(OsumaLataus, TypeNameIsComparedInLowerCase) {
  struct Tapaus {
    QString tyyppi;
    bool hyväksytään;
  };
  for (const Tapaus& t : {Tapaus{u"OSUMA"_s, true}, Tapaus{u"osuma"_s, true}, Tapaus{u"sanelu"_s, false}}) {
    EXPECT_EQ(Lue(Harjoitus({Sana(u"a"_s, 1)}, t.tyyppi)), t.hyväksytään) << t.tyyppi.toStdString();
  }
  // The refused set comes last on purpose: the accepted loads before it left two entries, so a
  // size of 1 shows that refusal also drops the earlier items.
  EXPECT_EQ(mOsuma::Osumaharjoitus.Kohdat.size(), 1u) << "a refused set leaves only entry 0";
}

TEST_F(OsumaLataus, TwentyItemsFillFifteenSlotsAndShareFive) {
  ASSERT_TRUE(Lue(Sanoja(20)));
  EXPECT_EQ(mOsuma::Osumakohteita, 15);
  EXPECT_TRUE(mOsuma::Osumakohteet[15].Teksti.isEmpty());
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 21u);
  // The shares split 100 evenly: 20 items give 5 each, and entry 0 carries the same figure.
  for (const PistePaikkaTietue& p : mPisteytys::Pistepaikat) EXPECT_FLOAT_EQ(p.Jäljellä, 5.0f);
  std::set<QString> tekstit;
  for (int i = 0; i < 15; ++i) {
    const OsumakohdeTietue& s = mOsuma::Osumakohteet[std::size_t(i)];
    tekstit.insert(s.Teksti);
    // Kohta leads from a slot back to its item, which must still hold after shuffling.
    EXPECT_EQ(mOsuma::Osumaharjoitus.Kohdat[std::size_t(s.Kohta)].Teksti, s.Teksti);
    EXPECT_EQ(s.Tila, 0);
  }
  EXPECT_EQ(tekstit.size(), 15u);
}

TEST_F(OsumaLataus, EqualTextsOrPicturesGiveOneTarget) {
  // Case and outer spaces don't count, so the first two texts are one target; the last two share
  // picture 3. Four items therefore give two targets, yet all four stay in the item list.
  ASSERT_TRUE(Lue(Harjoitus({Sana(u"glad"_s, 1), Sana(u" GLAD "_s, 2), Sana(u"stor"_s, 3), Sana(u"kall"_s, 3)})));
  EXPECT_EQ(mOsuma::Osumakohteita, 2);
  EXPECT_EQ(mOsuma::Osumaharjoitus.Kohdat.size(), 5u);
}

TEST_F(OsumaLataus, SelectorOneIsLeftOutAndTwoNeverATarget) {
  ASSERT_TRUE(Lue(Harjoitus({Sana(u"a"_s, 1, 1), Sana(u"b"_s, 2, 2), Sana(u"c"_s, 3, 0)})));
  EXPECT_EQ(mOsuma::Osumaharjoitus.Kohdat.size(), 3u);
  EXPECT_EQ(mOsuma::Osumakohteita, 1);
  EXPECT_EQ(mOsuma::Osumakohteet[0].Teksti, u"c"_s);
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 3u);
  // Two items are kept, so each gets 100 / 2 = 50, although only one of them is a target.
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 50.0f);
}

TEST_F(OsumaLataus, WordAndSentenceReadings) {
  TehtäväTietue t = Sana(u"glad"_s, 4, 0, u"12abc"_s);
  t.Tehtäväteksti.Teksti1 = u"Hon är glad."_s;
  t.Tehtäväteksti.Teksti3 = u"lausevihje"_s;
  t.Tehtäväteksti.Teksti4 = u"77"_s;
  ASSERT_TRUE(Lue(Harjoitus({t})));
  // Taken as a copy, because the second load below replaces the item list.
  const OsumakohtaTietue sana = mOsuma::Osumaharjoitus.Kohdat[1];
  EXPECT_EQ(sana.Teksti, u"glad"_s);
  EXPECT_EQ(sana.Äänitunnus, 12);
  EXPECT_EQ(sana.Vihje, u"glad vihje"_s);
  EXPECT_EQ(sana.Lisäteksti, u"glad perus"_s);
  EXPECT_EQ(sana.Suomennos, u"glad fi"_s);
  EXPECT_EQ(sana.Aiheet.size(), 1u);
  EXPECT_EQ(mOsuma::Osumaharjoitus.Aihe, u"Adjektiivit"_s);

  ASSERT_TRUE(Lue(Harjoitus({t}, u"osuma"_s, u"LAUSEOSUMA"_s)));
  const OsumakohtaTietue lause = mOsuma::Osumaharjoitus.Kohdat[1];
  EXPECT_EQ(lause.Teksti, u"Hon är glad."_s);
  EXPECT_EQ(lause.Äänitunnus, 77);
  EXPECT_EQ(lause.Vihje, u"lausevihje"_s);
  EXPECT_TRUE(lause.Lisäteksti.isEmpty());
}

TEST_F(OsumaLataus, ItemsWithoutTextNeverBecomeTargetsAndNoItemsGiveNoShare) {
  TehtäväTietue ilman_rivejä = Sana(u"x"_s, 5);
  ilman_rivejä.Rivit = {};
  ASSERT_TRUE(Lue(Harjoitus({ilman_rivejä})));
  EXPECT_EQ(mOsuma::Osumakohteita, 0);
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 2u);
  ASSERT_TRUE(Lue(Harjoitus({})));
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 1u);
}

TEST_F(OsumaLataus, ShuffleIsAPermutation) {
  mHarjoitukset::Ladattu_harjoitus = Sanoja(9);
  ASSERT_TRUE(mOsuma::Lue_osumaharjoitus(false));
  std::set<QString> tekstit;
  // Starts at 1 because entry 0 must stay empty; nine distinct texts prove that no item was lost
  // or doubled.
  for (std::size_t i = 1; i < mOsuma::Osumaharjoitus.Kohdat.size(); ++i)
    tekstit.insert(mOsuma::Osumaharjoitus.Kohdat[i].Teksti);
  EXPECT_EQ(tekstit.size(), 9u);
  EXPECT_TRUE(mOsuma::Osumaharjoitus.Kohdat[0].Teksti.isEmpty());
}

}  // namespace
