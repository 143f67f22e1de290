// The board's stages as the results of a section move them.
#include "lindro/course/Jaksotaulu.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::int32_t> Tulokset(int määrä, std::int32_t arvo) {
  std::vector<std::int32_t> t(20, 0);
  std::fill_n(t.begin(), määrä, arvo);
  return t;
}

TEST(Jaksotaulu, StagesFromTheResults) {
  struct Tapaus {
    int määrä;
    std::int32_t arvo;
    std::int32_t s1, s2, s3;
    bool tietoisku, peli, valmis;
    double eteneminen;
  };
  const Tapaus tapaukset[] = {
      {0, 0, 0, -1, 0, false, false, false, 0},     // no result at 50: the figure on point 8
      {3, 55, 3, -4, 0, false, false, false, 50},    // half way along the first leg
      {5, 55, 4, -5, 0, true, false, false, 0},      // info burst available, figure on point 1
      {5, 65, 4, 0, -5, true, false, false, 100},    // on point 2
      {10, 100, 4, 5, 0, true, true, false, 200},    // speed game and trophy object, on point 3
      {20, 100, 4, 5, 10, true, true, true, 300},    // the trophy at the end
  };
  for (const Tapaus& t : tapaukset) {
    const Jaksotaulu::Vaiheet v = Jaksotaulu::Laske(Tulokset(t.määrä, t.arvo));
    EXPECT_EQ(v.s1, t.s1) << t.määrä << " x " << t.arvo;
    EXPECT_EQ(v.s2, t.s2) << t.määrä << " x " << t.arvo;
    EXPECT_EQ(v.s3, t.s3) << t.määrä << " x " << t.arvo;
    EXPECT_EQ(v.Esineet_auki[1], t.tietoisku);
    EXPECT_EQ(v.Esineet_auki[2], t.peli);
    EXPECT_EQ(v.Esineet_auki[3], t.peli);
    EXPECT_EQ(v.Valmis, t.valmis);
    if (!t.valmis) EXPECT_DOUBLE_EQ(v.Eteneminen, t.eteneminen);
  }
  const Jaksotaulu::Vaiheet puolessa = Jaksotaulu::Laske(Tulokset(3, 55));
  EXPECT_EQ(puolessa.Osuus, 0);
  EXPECT_DOUBLE_EQ(puolessa.Osuuden_kohta, 50);
}

}  // namespace
