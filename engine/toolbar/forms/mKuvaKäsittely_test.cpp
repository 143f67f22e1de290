// The picture passes on the shared JPEG buffer, the picture-name list and
// the tiling.
#include "engine/toolbar/forms/mKuvaKäsittely.h"

#include "engine/toolbar/mKuvaPaketti.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A W x H buffer of one grey value; rows padded to four bytes.
void Täytä_puskuri(int W, int H, unsigned char arvo) {
  // Rounds the row up to a multiple of four: 101 pixels are 303 bytes, stored as 304.
  const int rivi = (3 * W + 3) / 4 * 4;
  QByteArray tiedot(1064, '\0');
  qToLittleEndian<std::int32_t>(40, tiedot.data());
  // Width, height and pixel byte count go to the offsets at which the passes read them; the rest
  // of the header stays zero.
  qToLittleEndian<std::int32_t>(W, tiedot.data() + 4);
  qToLittleEndian<std::int32_t>(H, tiedot.data() + 8);
  qToLittleEndian<std::int32_t>(rivi * H, tiedot.data() + 20);
  mKuvaPaketti::Kuvapuskuri.Tiedot = tiedot;
  mKuvaPaketti::Kuvapuskuri.Pikselit = QByteArray(rivi * H, static_cast<char>(arvo));
  // Fill bytes get a value different from the picture's, so a pass that writes past the last
  // column is noticed.
  for (int y = 0; y < H; ++y)
    for (int p = 3 * W; p < rivi; ++p) mKuvaPaketti::Kuvapuskuri.Pikselit[y * rivi + p] = 7;
}

// y counts from the top as in the passes, while the stored rows start from the bottom.
int Kanava(int W, int H, int x, int y, int c = 0) {
  const int rivi = (3 * W + 3) / 4 * 4;
  return static_cast<unsigned char>(mKuvaPaketti::Kuvapuskuri.Pikselit[(H - 1 - y) * rivi + 3 * x + c]);
}

struct Kuvankäsittely : ::testing::Test {
  void TearDown() override {
    mKuvaPaketti::Kuvapuskuri = {};
    mKuvaKäsittely::Nollaa();
  }
};

TEST_F(Kuvankäsittely, StrengthsAsFractionOrPercentage) {
  // 150 is above the accepted range and 0.0005 below it, so both leave the grey at 100; 1 counts
  // as full strength and gives 255.
  struct Tapaus {
    float voimakkuus;
    int tulos;
  };
  // 100 + 0.2 * 155 = 131.
  for (const Tapaus& t : {Tapaus{0.2f, 131}, {20, 131}, {150, 100}, {0.0005f, 100}, {1, 255}}) {
    Täytä_puskuri(4, 4, 100);
    mKuvaKäsittely::Vaalenna_alue(t.voimakkuus, -1, -1, -1, -1);
    EXPECT_EQ(Kanava(4, 4, 2, 2), t.tulos) << t.voimakkuus;
  }
  Täytä_puskuri(4, 4, 100);
  mKuvaKäsittely::Tummenna_alue(1, -1, -1, -1, -1);
  EXPECT_EQ(Kanava(4, 4, 3, 3, 2), 0);
}

TEST_F(Kuvankäsittely, BandCoversItsColumnsAndKeepsFillBytes) {
  Täytä_puskuri(400, 2, 100);
  // The band covers columns 100 to 299, so the checks take the columns on both sides of each edge.
  mKuvaKäsittely::Sävytä_alue(0.25f, 0.5f, 0.2f, 0);
  EXPECT_EQ(Kanava(400, 2, 99, 0), 100);
  EXPECT_EQ(Kanava(400, 2, 100, 0), 131);
  EXPECT_EQ(Kanava(400, 2, 299, 1), 131);
  EXPECT_EQ(Kanava(400, 2, 300, 1), 100);
  Täytä_puskuri(101, 3, 100);
  // A negative strength darkens: 100 - 0.4 * 100 = 60.
  mKuvaKäsittely::Sävytä_alue(0, 1, -0.4f, 0);
  EXPECT_EQ(Kanava(101, 3, 100, 2), 60);
  EXPECT_EQ(Kanava(101, 3, 0, 0), 60);
  // Byte 303 is the fill byte of the first stored row, right after its 101 pixels.
  EXPECT_EQ(mKuvaPaketti::Kuvapuskuri.Pikselit[303], 7);
}

TEST_F(Kuvankäsittely, EmptyBufferChangesNothing) {
  mKuvaKäsittely::Sävytä_alue(0, 1, 0.5f, -1);
  EXPECT_TRUE(mKuvaPaketti::Kuvapuskuri.Pikselit.isEmpty());
}

TEST_F(Kuvankäsittely, PictureNamesKeepEveryGoodLineInOrder) {
  // The second line has no number and the third no semicolon, so both drop out; the repeated 12
  // stays as an entry of its own.
  mKuvaKäsittely::Lue_kuvanimirivit({QStringLiteral(" 12;metsa "), QStringLiteral("x;ei"),
                                     QStringLiteral("ilman puolipistettä"), QStringLiteral("12;toinen")});
  ASSERT_EQ(mKuvaKäsittely::Kuvanimet.size(), 2u);
  EXPECT_EQ(mKuvaKäsittely::Kuvanimet[0], (KuvaNimiTietue{12, QStringLiteral("metsa")}));
  EXPECT_EQ(mKuvaKäsittely::Kuvanimet[1].Kuvanimi, QStringLiteral("toinen"));
}

}  // namespace
