// The ring of pictures round a panel and the free rectangle inside it.
#include "lindro/dictation/Kuvaskaalaus.h"

#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

namespace {

using lindro::KuvaSuorakulmio;
using lindro::mSanelu::SkaalaaKuvat;

struct Rivit {
  int ylä = 0, ala = 0, keski = 0;
};

// Tells the rows apart by position alone. Picture 0's Top is the margin, so a picture as far from
// the lower edge as that belongs to the bottom row, and the remaining ones are at the sides.
Rivit Laske(const std::vector<KuvaSuorakulmio>& kuvat, int n, int korkeus) {
  Rivit r;
  for (int i = 0; i < n; ++i) {
    const auto& q = kuvat[static_cast<std::size_t>(i)];
    if (q.Top == kuvat[0].Top) ++r.ylä;
    else if (q.Top + q.Height + kuvat[0].Top == korkeus) ++r.ala;
    else ++r.keski;
  }
  return r;
}

// The margin is 6000 / 40 = 150 and the side 2000 / 4 = 500. The gap is (6000 - 4 * 500) / 5 =
// 800, so the columns are 1300 apart. The free area starts at 150 + 500 + 150 = 800 and ends 150
// above the bottom row at 1350, which leaves 400.
TEST(SkaalaaKuvat, esimerkki_kahdeksan_kuvaa) {
  std::vector<KuvaSuorakulmio> kuvat;
  KuvaSuorakulmio vapaa;
  ASSERT_TRUE(SkaalaaKuvat(kuvat, vapaa, 8, 6000, 2000));
  ASSERT_EQ(kuvat.size(), 9u);
  const int vasemmat[] = {800, 2100, 3400, 4700};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(kuvat[static_cast<std::size_t>(2 * j)], (KuvaSuorakulmio{vasemmat[j], 150, 500, 500})) << j;
    EXPECT_EQ(kuvat[static_cast<std::size_t>(2 * j + 1)], (KuvaSuorakulmio{vasemmat[j], 1350, 500, 500})) << j;
  }
  EXPECT_EQ(vapaa, (KuvaSuorakulmio{800, 800, 4400, 400}));
}

TEST(SkaalaaKuvat, renkaan_muoto) {
  struct Tapaus {
    int n, ylä, ala, keski;
  };
  // 12 is the last count without side pictures and 13 the first with them. 21 and 22 have branches
  // of their own, and 26 is the largest count allowed.
  for (const Tapaus& t : {Tapaus{1, 1, 0, 0}, {12, 6, 6, 0}, {13, 6, 5, 2}, {18, 7, 7, 4}, {21, 8, 7, 6},
                          {22, 8, 8, 6}, {26, 9, 9, 8}}) {
    std::vector<KuvaSuorakulmio> kuvat;
    KuvaSuorakulmio vapaa;
    ASSERT_TRUE(SkaalaaKuvat(kuvat, vapaa, static_cast<std::int16_t>(t.n), 12000, 8000)) << t.n;
    const Rivit r = Laske(kuvat, t.n, 8000);
    EXPECT_EQ(r.ylä, t.ylä) << t.n;
    EXPECT_EQ(r.ala, t.ala) << t.n;
    EXPECT_EQ(r.keski, t.keski) << t.n;
  }
}

TEST(SkaalaaKuvat, yksi_kuva_keskellä_ylärivillä) {
  std::vector<KuvaSuorakulmio> kuvat;
  KuvaSuorakulmio vapaa;
  ASSERT_TRUE(SkaalaaKuvat(kuvat, vapaa, 1, 6000, 2000));
  EXPECT_EQ(kuvat[0].Left, (6000 - 500) / 2);
  // First and last picture are the same one, so the free area is exactly as wide as it.
  EXPECT_EQ(vapaa.Width, 500);
}

TEST(SkaalaaKuvat, sivu_leveydestä_tai_korkeudesta) {
  std::vector<KuvaSuorakulmio> kuvat;
  KuvaSuorakulmio vapaa;
  // Tall: 2800 / 2 / 1.4 = 1000 < 8000 / 4.
  ASSERT_TRUE(SkaalaaKuvat(kuvat, vapaa, 4, 2800, 8000));
  EXPECT_EQ(kuvat[0].Width, 1000);
  // Wide: 28000 / 2 / 1.4 = 10000, so the height decides with 800 / 4 = 200.
  ASSERT_TRUE(SkaalaaKuvat(kuvat, vapaa, 4, 28000, 800));
  EXPECT_EQ(kuvat[0].Width, 200);
}

// The counts just outside the range. The free rectangle starts with other values to show that a
// refused call clears it, and the list still gets n + 1 entries, 1 and 28.
TEST(SkaalaaKuvat, liian_vähän_tai_paljon_kuvia) {
  for (int n : {0, 27}) {
    // The answer to the message box has to be ready before the call that shows it.
    testsupport::boxes().expect(platform::msgbox::Ok);
    std::vector<KuvaSuorakulmio> kuvat;
    KuvaSuorakulmio vapaa{1, 2, 3, 4};
    EXPECT_FALSE(SkaalaaKuvat(kuvat, vapaa, static_cast<std::int16_t>(n), 6000, 2000));
    EXPECT_EQ(testsupport::boxes().lastPrompt(),
              QStringLiteral("Skaalattavien uvien määrä %1. Funktio 'SkaalaaKuvat' voi skaalata vain 1-26 kuvaa. "
                             "Skaalausta ei suoriteta")
                  .arg(n));
    EXPECT_EQ(kuvat.size(), static_cast<std::size_t>(n) + 1);
    EXPECT_EQ(vapaa, KuvaSuorakulmio{});
  }
}

}  // namespace
