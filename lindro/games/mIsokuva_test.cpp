/*
 * Checks the big picture's logic and the word search's cursor without a window. Most cases build
 * their input in memory, through pelitesti or the shared exercise, and compare whole results with
 * values worked out by hand. Tests that change the shared exercise or settings reset them, so that
 * later tests do not see their data.
 */
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "lindro/games/Pelitesti.h"
#include "lindro/games/Piilosanan_kohdistin.h"
#include "lindro/games/mIsokuva.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

TEST(Isokuva, ItemsFromTheExerciseAtMostTwenty) {
  mHarjoitukset::Nollaa();
  auto& t = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  // Two items more than the picture takes, so the limit is really reached.
  t.Mitoita(0, 22);
  for (int i = 1; i <= 22; ++i) {
    t[i].Rivit.Mitoita(0, 0);
    t[i].Rivit[0] = {u"sana%1"_s.arg(i), u"-en"_s, u"-ar"_s, i == 2 ? u"x"_s : u"1%1"_s.arg(i), QString(), 0};
    t[i].Teksti = u"suomeksi %1"_s.arg(i);
  }
  const auto kohteet = mIsokuva::Täytä_tietorakenne();
  // Twenty items and the empty slot 0.
  ASSERT_EQ(kohteet.size(), 21u);
  EXPECT_EQ(kohteet[0], IsokuvaTietue{});
  EXPECT_EQ(kohteet[1], (IsokuvaTietue{u"sana1"_s, u"suomeksi 1"_s, u"-en"_s, u"-ar"_s, 11}));
  EXPECT_EQ(kohteet[2].Äänen_numero, 0);  // not a number: no sound
  mHarjoitukset::Nollaa();
}

TEST(Isokuva, PlacementFileScaledToThePicture) {
  mAsetukset::Kansiot.Data = u"C:\\Data\\"_s;
  EXPECT_EQ(mIsokuva::Sijaintitiedosto(7), u"C:\\Data\\7.ikd"_s);
  // The reset comes before the first ASSERT, which could leave the test early with the changed
  // folder.
  mAsetukset::Nollaa();
  mIsokuva::Kuvakohdat kohdat{};
  const QByteArray tiedosto = pelitesti::Kuvakohtatiedosto({{0.5, 0.25, 0.1, 0.2, 0.9}, {0.1, 0.1, 0.05, 0, 0}});
  ASSERT_TRUE(mIsokuva::Lue_sijainnit(tiedosto, 2, 8000, 6000, kohdat));
  // X is 0.5 * 8000 and Y 0.25 * 6000. Koko follows the height, 0.1 * 6000 = 600, and the answer
  // place is 0.2 * 8000 by 0.9 * 6000.
  EXPECT_EQ(kohdat[1], (KuvakohtaTietue{4000, 1500, 600, 1600, 5400}));
  // Read again, not multiplied again.
  ASSERT_TRUE(mIsokuva::Lue_sijainnit(tiedosto, 2, 8000, 6000, kohdat));
  EXPECT_EQ(kohdat[1].X, 4000);
  struct Tapaus {
    double x, y, kerroin;
    bool osuu;
  };
  // Koko 600 reaches 300 to each side at 0.5, so x runs from 3700 to 4300, and 900 at 1.5, so y
  // runs from 600 to 2400. The cases take corners on the bounds and points one twip outside.
  for (const Tapaus& t : {Tapaus{3700, 1200, 0.5, true}, Tapaus{4300, 1800, 0.5, true}, Tapaus{4301, 1500, 0.5, false},
                          Tapaus{3100, 600, 1.5, true}, Tapaus{4900, 2400, 1.5, true}, Tapaus{4000, 2401, 1.5, false}})
    EXPECT_EQ(mIsokuva::Osuu(kohdat[1], t.x, t.y, t.kerroin), t.osuu) << t.x << ',' << t.y << ' ' << t.kerroin;
}

TEST(Isokuva, BadPlacementFilesLeaveTheSpots) {
  mIsokuva::Kuvakohdat kohdat{};
  // A marker value: it must survive each failed read below.
  kohdat[1].X = 77;
  const double nan = std::nan("");
  struct Tapaus {
    const char* miksi;
    QByteArray tavut;
  };
  // Two records are asked for, 80 bytes. The short cases stop at the size check, while the NaN
  // sits in the second record, after a good first one, and so shows that nothing is taken over
  // piecemeal.
  for (const Tapaus& t : {Tapaus{"fewer records than items", pelitesti::Kuvakohtatiedosto({{0.5, 0.5, 0.1, 0.5, 0.5}})},
                          Tapaus{"half a record", pelitesti::Kuvakohtatiedosto({{0.5, 0.5, 0.1, 0.5, 0.5}, {0.1, 0.1, 0.1, 0.1, 0.1}}).left(60)},
                          Tapaus{"not a number", pelitesti::Kuvakohtatiedosto({{0.5, 0.5, 0.1, 0.5, 0.5}, {nan, 0.1, 0.1, 0.1, 0.1}})},
                          Tapaus{"empty", QByteArray()}}) {
    EXPECT_FALSE(mIsokuva::Lue_sijainnit(t.tavut, 2, 8000, 6000, kohdat)) << t.miksi;
    EXPECT_EQ(kohdat[1].X, 77) << t.miksi;
  }
  EXPECT_FALSE(mIsokuva::Lue_sijaintitiedosto(u"/ei/ole/1.ikd"_s, 1, 10, 10, kohdat));
}

TEST(Isokuva, SmallerFontSizes) {
  // The pairs 31 and 30, and 21 and 20, stand on either side of the limits where the step changes.
  const std::pair<int, int> koot[] = {{60, 56}, {31, 27}, {30, 28}, {21, 19}, {22, 20}, {20, 19}, {2, 1}};
  for (auto [koko, pienempi] : koot) EXPECT_EQ(mIsokuva::Pienennä_fonttikokoa(std::int16_t(koko)), pienempi) << koko;
}

TEST(Isokuva, KeptInsideThePicture) {
  using S = mIsokuva::Sijainti;
  // Picture 5000 x 4000: margins 100 and 80.
  EXPECT_EQ(mIsokuva::Pidä_kuvan_sisällä(0, 500, 1000, 200, 5000, 4000, 5000, 4000), (S{100, 500}));
  // Both edges lie exactly on the limit, 3900 + 1000 = 5000 - 100 and 3720 + 200 = 4000 - 80,
  // where moving the control gives the same place again.
  EXPECT_EQ(mIsokuva::Pidä_kuvan_sisällä(3900, 3720, 1000, 200, 5000, 4000, 5000, 4000), (S{3900, 3720}));
  // The right edge, 5500, passes 4900, so the left becomes 5000 - 1000 - 100 = 3900; the negative
  // top becomes the margin 80.
  EXPECT_EQ(mIsokuva::Pidä_kuvan_sisällä(4500, -5, 1000, 200, 5000, 4000, 5000, 4000), (S{3900, 80}));
}

TEST(Isokuva, CardsDealtAndMapped) {
  // The seed is set, but only the set of cards is checked below, not their order.
  platform::vb::Randomize(3);
  const auto p = mIsokuva::Sekoitus(6);
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(std::set<int>(p.begin() + 1, p.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
  // Two items with one word both map to the first card showing it.
  const std::vector<QString> sanat{{}, u"bil"_s, u"hus"_s, u"bil"_s};
  const std::vector<QString> kortit{{}, u"hus"_s, u"bil"_s, u"bil"_s};
  std::vector<std::int16_t> kohteen, vihjeen;
  mIsokuva::Vihjekartat(sanat, kortit, kohteen, vihjeen);
  // Items 1 and 3 are both "bil", first shown on card 2. The other way round, cards 2 and 3 both
  // lead to item 1.
  EXPECT_EQ(kohteen, (std::vector<std::int16_t>{0, 2, 1, 2}));
  EXPECT_EQ(vihjeen, (std::vector<std::int16_t>{0, 2, 1, 1}));
}

TEST(Isokuva, WrongAnswerShownInColours) {
  const auto näyttö = mIsokuva::Väärän_vastauksen_näyttö(u"bilen"_s, u"bile"_s);
  EXPECT_EQ(näyttö.Teksti, u"bile*"_s);
  // Four matching letters in Ratkaistu, then the star for the missing "n" in Väärä.
  EXPECT_EQ(näyttö.Värit, (std::vector<std::int32_t>{0x8000, 0x8000, 0x8000, 0x8000, 0xC0}));
  // A red space shows as "_"; end spaces are not written back.
  EXPECT_EQ(mIsokuva::Väärän_vastauksen_näyttö(u"bilen"_s, u"bi en"_s).Teksti, u"bi_en"_s);
  // Without its end spaces the answer is as long as the word, so no star is added.
  EXPECT_EQ(mIsokuva::Väärän_vastauksen_näyttö(u"bil"_s, u"bix  "_s).Teksti, u"bix"_s);
}

TEST(Piilosanan_kohdistin, WrapsAtTheEdges) {
  struct Tapaus {
    int x, y, suunta, ux, uy;
  };
  // 11 x 11: Down and Right from the bottom-right corner reach the top left;
  // diagonals that leave the top or bottom keep their column.
  for (const Tapaus& t : {Tapaus{10, 10, 4, 0, 0}, Tapaus{10, 10, 2, 0, 0}, Tapaus{0, 0, 8, 10, 10}, Tapaus{0, 0, 6, 10, 10},
                          Tapaus{4, 0, 7, 4, 10}, Tapaus{0, 5, 7, 10, 4}, Tapaus{4, 10, 5, 4, 0}, Tapaus{10, 3, 1, 0, 2},
                          Tapaus{4, 10, 3, 4, 0}, Tapaus{10, 3, 3, 0, 4}}) {
    // Copies, because the step changes its arguments and the message needs the start.
    std::int16_t x = std::int16_t(t.x), y = std::int16_t(t.y);
    mPiilosana::Askel_kiertäen(x, y, std::int16_t(t.suunta), 11, 11);
    EXPECT_EQ(std::pair(int(x), int(y)), std::pair(t.ux, t.uy)) << t.x << ',' << t.y << " suunta " << t.suunta;
  }
}

TEST(Piilosanan_kohdistin, StepsOverRevealedCells) {
  Piilosanaruudukko ruudukko(11, 11);
  ruudukko.Rakenna({{u"BIL"_s, 1, 1, 2}});
  // Zeroing Sanat makes cells 1 and 2 of the top row count as revealed, so a move right from
  // column 0 must stop at 3.
  ruudukko.Ruutu(1, 0).Sanat = 0;
  ruudukko.Ruutu(2, 0).Sanat = 0;
  std::int16_t x = 0, y = 0;
  mPiilosana::Siirrä_kohdistinta(x, y, 2, ruudukko);
  EXPECT_EQ(std::pair(int(x), int(y)), std::pair(3, 0));
}

}  // namespace
