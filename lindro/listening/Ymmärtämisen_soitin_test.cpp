/*
 * Checks the calculations behind the comprehension player: exercise to clip record, slider value
 * to starting clip, the clip id, and player position to slider value. The sound services are not
 * called here.
 */
#include "lindro/listening/Ymmärtämisen_soitin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Soitin, LeiketietueHarjoitusnumerosta) {
  EXPECT_EQ(Ymmärtämisen_soitin::Hae_leiketietueen_numero(6), 379);
  EXPECT_EQ(Ymmärtämisen_soitin::Hae_leiketietueen_numero(8), 380);
  EXPECT_EQ(Ymmärtämisen_soitin::Hae_leiketietueen_numero(358), 436);
  EXPECT_EQ(Ymmärtämisen_soitin::Hae_leiketietueen_numero(7), 0);
}

// Ranges 1..n with the given third and fourth fields.
AukkotehtäväTietue Tietue(const std::vector<std::pair<std::int16_t, std::int16_t>>& kentät) {
  // Index 0 exists but keeps its defaults, since Aloitusleike counts clips from 1.
  AukkotehtäväTietue t;
  t.Rakenne.Virkkeet.Mitoita(0, static_cast<int>(kentät.size()));
  for (std::size_t i = 0; i < kentät.size(); ++i) {
    t.Rakenne.Virkkeet[static_cast<int>(i + 1)].Edellisen_leike = kentät[i].first;
    t.Rakenne.Virkkeet[static_cast<int>(i + 1)].Jatka_taaksepäin = kentät[i].second;
  }
  return t;
}

TEST(Soitin, AloitusPalaaTaaksepäin) {
  const auto tavallinen = Tietue({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}});
  // From slider 5 the walk passes 4 and 3, both marked -1, and stops at 2. In the next record clip
  // 3 has a zero first field, which stops the walk there although it is marked too.
  const auto jatkuva = Tietue({{1, 0}, {1, 0}, {1, -1}, {1, -1}, {1, 0}});
  const auto katkaistu = Tietue({{1, 0}, {1, 0}, {0, -1}, {1, -1}, {1, 0}});
  struct Tapaus {
    const AukkotehtäväTietue* tietue;
    int liuku, leike;
  };
  for (const Tapaus& t : std::vector<Tapaus>{{&tavallinen, 0, 1},
                                             {&tavallinen, 1, 1},
                                             {&tavallinen, 5, 4},
                                             {&jatkuva, 5, 2},
                                             {&katkaistu, 5, 3}})
    EXPECT_EQ(Ymmärtämisen_soitin::Aloitusleike(*t.tietue, t.liuku), t.leike) << t.liuku;
}

TEST(Soitin, LeikkeenTunnusSeitsemänNumeroa) {
  // The record takes three digits and the clip four: 401 and 11 join into 401 followed by 0011.
  EXPECT_EQ(Ymmärtämisen_soitin::Leikkeen_tunnus(401, 11), u"4010011"_s);
  EXPECT_EQ(Ymmärtämisen_soitin::Leikkeen_tunnus(7, 1), u"0070001"_s);
}

TEST(Soitin, LiukusäädinSeuraaSijaintia) {
  EXPECT_EQ(Ymmärtämisen_soitin::Liukuarvo(1000, 11000, 10, 0, 6000), 5);
  // Starting at 5 leaves five steps for the same 10000 units, so a step is 2000 and the result is
  // 5000 / 2000 + 5 = 7.
  EXPECT_EQ(Ymmärtämisen_soitin::Liukuarvo(1000, 11000, 10, 5, 6000), 7);
  EXPECT_EQ(Ymmärtämisen_soitin::Liukuarvo(1000, 11000, 10, 10, 6000), std::nullopt);  // started at the end
  EXPECT_EQ(Ymmärtämisen_soitin::Liukuarvo(0, 5, 10, 0, 3), std::nullopt);            // fewer units than steps
}

}  // namespace
