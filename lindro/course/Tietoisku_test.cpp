// The info burst's files, the paragraph a play starts from and the slider.
#include "lindro/course/Tietoisku.h"

#include "engine/shell/mAsetukset.h"

#include <gtest/gtest.h>

namespace {

TEST(Tietoisku, TextFilesByCourseAndSection) {
  mAsetukset::Kansiot.Tehtavat = QStringLiteral("T\\");
  mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("lin");
  EXPECT_EQ(Tietoisku::Tekstitiedosto(6, 3, false), QStringLiteral("T\\lin6J3R.sal"));
  EXPECT_EQ(Tietoisku::Tekstitiedosto(3, 1, true), QStringLiteral("T\\lin3J1S.sal"));
  mAsetukset::Nollaa();
}

TEST(Tietoisku, PlayStartsAtTheGroupStart) {
  Tietuetaulukko<RajaTietue> k;
  k.Mitoita(1, 5);
  k[3].Edellisen_leike = 1;          // 3 continues 2
  k[2].Jatka_taaksepäin = 0;         // 2 starts its group
  k[5].Edellisen_leike = 1;
  k[4].Jatka_taaksepäin = -1;        // 4 continues further back
  k[4].Edellisen_leike = 1;
  struct Tapaus {
    int arvo, alku;
  };
  for (const Tapaus& t : {Tapaus{0, 1}, {1, 1}, {2, 2}, {3, 2}, {5, 3}})
    EXPECT_EQ(Tietoisku::Aloituskappale(k, t.arvo, 6), t.alku) << t.arvo;
  EXPECT_EQ(Tietoisku::Aloituskappale(k, 5, 5), 0);
  EXPECT_EQ(Tietoisku::Aloituskappale({}, 1, 5), 0);
  EXPECT_EQ(Tietoisku::Leikkeen_tunnus(361, 7), QStringLiteral("3610007"));
}

TEST(Tietoisku, SliderFollowsThePlay) {
  // A clip from 1000 to 5000 over slider steps 2..6: 1000 units a step.
  EXPECT_EQ(Tietoisku::Liukusäätimen_arvo(QStringLiteral("1000"), QStringLiteral("5000"), 6, 2, 3500), 4);
  EXPECT_EQ(Tietoisku::Liukusäätimen_arvo(QStringLiteral("1000"), QStringLiteral("5000"), 2, 2, 3500), -1);
}

}  // namespace
