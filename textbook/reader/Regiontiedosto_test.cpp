/*
 * Checks the way from region text to region: parsing, stretching with its rounding, cutting for
 * ".inv" names, and the texts that give no shape.
 */
#include "textbook/reader/Regiontiedosto.h"

#include <gtest/gtest.h>

namespace {

TEST(Regiontiedosto, PisteetVenytetäänKohteenKokoon) {
  // The line with three fields and the empty one are dropped, and the carriage return after 51
  // does no harm, which leaves four points.
  const auto muoto = Regiontiedosto::Lue(QStringLiteral("400,300\n101,51\r\n1,2,3\n\n25,1\n27,1\n0,300\n"));
  ASSERT_TRUE(muoto);
  EXPECT_EQ(muoto->Pisteet, QPolygon({QPoint(101, 51), QPoint(25, 1), QPoint(27, 1), QPoint(0, 300)}));
  const QPolygon p = Regiontiedosto::Skaalaa(*muoto, 800, 600);
  // 101 * 800 / 400 = 202 and 51 * 600 / 300 = 102.
  EXPECT_EQ(p[0], QPoint(202, 102));
  // 12.5 and 13.5 go to the even neighbour.
  const QPolygon puolikkaat = Regiontiedosto::Skaalaa(*muoto, 200, 150);
  EXPECT_EQ(puolikkaat[1].x(), 12);
  EXPECT_EQ(puolikkaat[2].x(), 14);
}

TEST(Regiontiedosto, KäänteinenMuotoLeikataanSuorakulmiosta) {
  const auto muoto = Regiontiedosto::Lue(QStringLiteral("10,10\n0,0\n5,0\n5,5\n0,5"));
  ASSERT_TRUE(muoto);
  EXPECT_TRUE(Regiontiedosto::On_käänteinen(QStringLiteral("kulma.inv")));
  // The ending is compared with its case, so ".INV" counts as an ordinary shape.
  EXPECT_FALSE(Regiontiedosto::On_käänteinen(QStringLiteral("kulma.INV")));
  const platform::Region käänteinen = Regiontiedosto::Alue(*muoto, QStringLiteral("kulma.inv"), 10, 10, 10, 10);
  // (2, 2) lies in the 5 x 5 square that is cut away; (8, 8) lies outside it.
  EXPECT_FALSE(käänteinen.contains(2, 2));
  EXPECT_TRUE(käänteinen.contains(8, 8));
  const platform::Region tavallinen = Regiontiedosto::Alue(*muoto, QStringLiteral("kulma.txt"), 10, 10, 10, 10);
  EXPECT_TRUE(tavallinen.contains(2, 2));
  EXPECT_FALSE(tavallinen.contains(8, 8));
}

TEST(Regiontiedosto, TyhjäTaiKooltaanNollaTiedostoEiAnnaMuotoa) {
  EXPECT_FALSE(Regiontiedosto::Lue(QString()));
  EXPECT_FALSE(Regiontiedosto::Lue(QStringLiteral("0,0\n1,1")));
  // One field without a comma is no size.
  EXPECT_FALSE(Regiontiedosto::Lue(QStringLiteral("400")));
}

}  // namespace
