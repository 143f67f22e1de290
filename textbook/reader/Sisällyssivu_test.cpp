/*
 * Checks the contents page's layout walk and its hot-spot arithmetic. The walk's two callbacks are
 * recorded and compared with the text, and one hot spot is measured on one page size and placed on
 * another.
 */
#include "textbook/reader/Sisällyssivu.h"

#include <gtest/gtest.h>

namespace {

struct Kulku {
  std::vector<int> luonnit;
  std::vector<SkinModule1::Olemusmerkintä> merkinnät;
};

// Load counts and entries go into separate lists, so order is checked within each kind.
Kulku Kulje(const QString& teksti) {
  Kulku k;
  Sisällyssivu::Kulje_asettelu(
      teksti, [&](std::int16_t n) { k.luonnit.push_back(n); },
      [&](const SkinModule1::Olemusmerkintä& m) { k.merkinnät.push_back(m); });
  return k;
}

TEST(Sisällyssivu, LatausrivitJaMerkinnätTulevatTiedostonJärjestyksessä) {
  const Kulku k = Kulje(QStringLiteral("load = 5\r\n[ImageNappi(12)]\r\n\nLeft = 100 + 20\r\nTag = a = b\r\n"
                                       "; Top = 1\r\nvain avain\r\nload=3\r\n[Tausta]\r\nPicture = download.bmp\r\n"));
  // The last 0 comes from "Picture = download.bmp": it holds "load" and "=", so it counts as a
  // load line without a number and gives no entry.
  EXPECT_EQ(k.luonnit, (std::vector<int>{5, 3, 0}));
  ASSERT_EQ(k.merkinnät.size(), 2u);
  EXPECT_EQ(k.merkinnät[0].Osio, QStringLiteral("ImageNappi"));
  EXPECT_EQ(k.merkinnät[0].Indeksi, 12);
  EXPECT_EQ(k.merkinnät[0].Ominaisuus, QStringLiteral("Left"));
  EXPECT_EQ(k.merkinnät[0].Arvo, QStringLiteral("100 + 20"));
  // A further "=" does not reach the applier.
  EXPECT_EQ(k.merkinnät[1].Arvo, QStringLiteral("ab"));
}

TEST(Sisällyssivu, RivitEnnenEnsimmäistäOtsikkoaJaSkiniOtsikkoOhitetaan) {
  const Kulku k = Kulje(QStringLiteral("Left = 1\r[skini]\rversio = 2\r[Pic_Tab1]\rTop = 3"));
  ASSERT_EQ(k.merkinnät.size(), 2u);
  // The walk puts a blank before "[skini]", so it passes as an ordinary section.
  EXPECT_EQ(k.merkinnät[0].Osio, QStringLiteral("skini"));
  EXPECT_EQ(k.merkinnät[1].Osio, QStringLiteral("Pic_Tab1"));
  // A header without parentheses has index -1.
  EXPECT_EQ(k.merkinnät[1].Indeksi, -1);
}

TEST(Sisällyssivu, AlueetSeuraavatSivunKokoa) {
  const std::vector<Sisällyssivu::Nappialue> alueet =
      Sisällyssivu::Laske_nappialueet({QRectF(400, 600, 3500, 600)}, 4335, 3495);
  ASSERT_EQ(alueet.size(), 1u);
  // b = 43, c = 35: hundredths of the page at that moment.
  EXPECT_DOUBLE_EQ(alueet[0].Vasen, 400.0 / 43);
  EXPECT_DOUBLE_EQ(alueet[0].Ala, 1200.0 / 35);
  // Placing divides by 100 without rounding, giving 86 and 70, so the left edge moves from 400 to
  // 800.
  const QRectF paikka = Sisällyssivu::Sijoita(alueet[0], 8600, 7000);
  EXPECT_DOUBLE_EQ(paikka.left(), 86 * 400.0 / 43);
  EXPECT_DOUBLE_EQ(paikka.top(), 70 * 600.0 / 35);
  // The right edge is rebuilt as left plus width, so a small floating-point difference is allowed.
  EXPECT_NEAR(paikka.right(), 86 * 3900.0 / 43, 1e-9);
  EXPECT_NEAR(paikka.bottom(), 70 * 1200.0 / 35, 1e-9);
}

}  // namespace
