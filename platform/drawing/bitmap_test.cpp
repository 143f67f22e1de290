#include "platform/drawing/bitmap.h"
#include "platform/drawing/colorvalue.h"
#include "platform/drawing/scaleunits.h"

#include "platform/drawing/testcolours.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace testcolours;

// 2 x 2: red, green / blue, white.
Bitmap quad() {
  Bitmap b(2, 2);
  b.setPixel(0, 0, red);
  b.setPixel(1, 0, green);
  b.setPixel(0, 1, blue);
  b.setPixel(1, 1, white);
  return b;
}

TEST(ColorValues, AreBlueGreenRedFromTheHighByteDown) {
  EXPECT_EQ(colorFromRgbValue(0x0000FF), red);
  EXPECT_EQ(colorFromRgbValue(0xFF0000), blue);
  EXPECT_EQ(rgbValueFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
  EXPECT_EQ(RGB(255, 255, 0), 0x00FFFF);
  EXPECT_EQ(RGB(300, -5, 0), 0x0000FF);
  // System colours: window background white, window text black.
  EXPECT_EQ(colorFromRgbValue(std::int32_t(0x80000005u)), white);
  EXPECT_EQ(colorFromRgbValue(std::int32_t(0x80000008u)), QColor(0, 0, 0));
}

TEST(ScaleUnits, ConvertTwipsAndPixels) {
  EXPECT_EQ(twipsToPixels(1500), 100);
  EXPECT_EQ(twipsToPixels(22), 1);
  const ScaleUnits twips{scalemode::Twips, 15, 15}, pixels{scalemode::Pixels, 15, 15};
  EXPECT_DOUBLE_EQ(twips.toPixelsX(300), 20);
  EXPECT_DOUBLE_EQ(twips.fromPixelsY(20), 300);
  EXPECT_DOUBLE_EQ(pixels.toPixelsX(300), 300);
}

TEST(Bitmap, StartsFilledAndReportsPoints) {
  Bitmap b(3, 2, white);
  EXPECT_EQ(b.size(), QSize(3, 2));
  EXPECT_EQ(b.point(2, 1), 0xFFFFFF);
  EXPECT_EQ(b.point(3, 0), -1);
  EXPECT_EQ(b.point(-1, 0), -1);
  EXPECT_TRUE(Bitmap().isEmpty());
  b.resize(5, 4, blue);
  EXPECT_EQ(b.size(), QSize(5, 4));
  EXPECT_EQ(b.point(4, 3), 0xFF0000);
}

TEST(Bitmap, ResizeKeepingHoldsTheOldPicture) {
  Bitmap b = quad();
  b.resizeKeeping(3, 3, green);
  EXPECT_EQ(b.pixel(0, 0), red.rgb());
  EXPECT_EQ(b.pixel(1, 1), white.rgb());
  EXPECT_EQ(b.pixel(2, 2), green.rgb());
}

TEST(BitBlt, IsClippedToBothPictures) {
  Bitmap target(3, 3, white);
  // Half of the source area lies left of the source: those pixels stay.
  target.bitBlt(0, 0, 3, 2, quad(), -1, 0);
  EXPECT_EQ(target.pixel(0, 0), white.rgb());
  EXPECT_EQ(target.pixel(1, 0), red.rgb());
  EXPECT_EQ(target.pixel(2, 1), white.rgb());
  EXPECT_EQ(target.pixel(0, 2), white.rgb());
  // Beyond the target's edge nothing breaks.
  target.bitBlt(2, 2, 2, 2, quad(), 0, 0);
  EXPECT_EQ(target.pixel(2, 2), red.rgb());
}

TEST(BitBlt, CopiesOverlappingAreasOfOnePicture) {
  Bitmap b(4, 1, white);
  b.setPixel(0, 0, red);
  b.setPixel(1, 0, green);
  b.bitBlt(1, 0, 2, 1, b, 0, 0);
  EXPECT_EQ(b.pixel(1, 0), red.rgb());
  EXPECT_EQ(b.pixel(2, 0), green.rgb());
}

TEST(PatBlt, InvertsTheDestination) {
  Bitmap b(2, 1, white);
  b.patBlt(QRect(0, 0, 1, 1), rop::DstInvert);
  EXPECT_EQ(b.point(0, 0), 0);
  EXPECT_EQ(b.point(1, 0), 0xFFFFFF);
}

TEST(StretchBlt, NearestPixelDoublesEachPixelIntoABlock) {
  Bitmap target(4, 4);
  target.stretchBlt(QRect(0, 0, 4, 4), quad(), QRect(0, 0, 2, 2));
  const QRgb expected[4][4] = {{red.rgb(), red.rgb(), green.rgb(), green.rgb()},
                               {red.rgb(), red.rgb(), green.rgb(), green.rgb()},
                               {blue.rgb(), blue.rgb(), white.rgb(), white.rgb()},
                               {blue.rgb(), blue.rgb(), white.rgb(), white.rgb()}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(StretchBlt, ShrinksAndCoversExactlyTheDestination) {
  Bitmap source(100, 50, red);
  Bitmap target(40, 40, white);
  target.stretchBlt(QRect(5, 5, 30, 10), source, source.rect());
  EXPECT_EQ(target.pixel(5, 5), red.rgb());
  EXPECT_EQ(target.pixel(34, 14), red.rgb());
  EXPECT_EQ(target.pixel(35, 14), white.rgb());
  EXPECT_EQ(target.pixel(34, 15), white.rgb());
  EXPECT_EQ(target.pixel(4, 5), white.rgb());
}

TEST(StretchBlt, NegativeWidthMirrors) {
  Bitmap target(2, 2);
  // The system's idiom: x = width - 1 and a negative width.
  target.stretchBlt(QRect(1, 0, -2, 2), quad(), QRect(0, 0, 2, 2));
  EXPECT_EQ(target.pixel(0, 0), green.rgb());
  EXPECT_EQ(target.pixel(1, 0), red.rgb());
  EXPECT_EQ(target.pixel(0, 1), white.rgb());
}

TEST(StretchBlt, MirrorsWideAreasPixelForPixel) {
  Bitmap source(4, 1);
  const QColor row[4] = {red, green, blue, white};
  for (int x = 0; x < 4; ++x) source.setPixel(x, 0, row[x]);
  Bitmap target(6, 1, QColor(1, 2, 3));
  target.stretchBlt(QRect(4, 0, -4, 1), source, source.rect());
  EXPECT_EQ(target.pixel(0, 0), qRgb(1, 2, 3));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(target.pixel(1 + x, 0), row[3 - x].rgb()) << x;
  EXPECT_EQ(target.pixel(5, 0), qRgb(1, 2, 3));
  // A mirrored source area gives the same picture.
  Bitmap again(6, 1, QColor(1, 2, 3));
  again.stretchBlt(QRect(1, 0, 4, 1), source, QRect(3, 0, -4, 1));
  EXPECT_EQ(again.image(), target.image());
}

TEST(StretchBlt, ReachingFarBeyondTheTargetDrawsOnlyWhatLandsOnIt) {
  // A stretch far taller than the target (a height in twips taken as pixels).
  Bitmap target(4, 10, white);
  target.stretchBlt(QRect(0, 2, 4, 1000000), quad(), QRect(0, 0, 2, 2));
  EXPECT_EQ(target.pixel(0, 1), white.rgb());
  EXPECT_EQ(target.pixel(0, 2), red.rgb());
  EXPECT_EQ(target.pixel(3, 9), green.rgb());
  target.stretchBlt(QRect(0, 0, 1000000, 1000000), quad(), QRect(0, 0, 2, 2), rop::SrcCopy, StretchMode::Halftone);
  EXPECT_EQ(target.pixel(0, 0), red.rgb());
  target.bitBlt(-5, -5, 1000000, 1000000, Bitmap(2, 2, blue), 0, 0);
  EXPECT_EQ(target.pixel(0, 0), red.rgb());  // the source lies outside
}

TEST(StretchBlt, HalftoneBlendsNeighbours) {
  Bitmap source(2, 1);
  source.setPixel(0, 0, QColor(0, 0, 0));
  source.setPixel(1, 0, white);
  Bitmap target(8, 1);
  target.stretchBlt(QRect(0, 0, 8, 1), source, source.rect(), rop::SrcCopy, StretchMode::Halftone);
  const int middle = qRed(target.pixel(4, 0));
  EXPECT_GT(middle, 0);
  EXPECT_LT(middle, 255);
  EXPECT_EQ(target.size(), QSize(8, 1));
}

TEST(StretchBlt, AppliesTheRasterOperation) {
  Bitmap target(4, 4, QColor(0, 0, 255));
  target.stretchBlt(QRect(0, 0, 4, 4), Bitmap(1, 1, red), QRect(0, 0, 1, 1), rop::SrcPaint);
  EXPECT_EQ(target.pixel(3, 3), qRgb(255, 0, 255));
}

TEST(TransparentBlt, LeavesKeyColouredPixelsUntouched) {
  Bitmap source = quad();  // green is the key
  Bitmap target(2, 2, QColor(10, 20, 30));
  target.transparentBlt(QRect(0, 0, 2, 2), source, source.rect(), green);
  EXPECT_EQ(target.pixel(0, 0), red.rgb());
  EXPECT_EQ(target.pixel(1, 0), qRgb(10, 20, 30));
  EXPECT_EQ(target.pixel(0, 1), blue.rgb());
  EXPECT_EQ(target.pixel(1, 1), white.rgb());
}

TEST(TransparentBlt, StretchesToo) {
  Bitmap target(4, 2, QColor(10, 20, 30));
  target.transparentBlt(QRect(0, 0, 4, 2), quad(), QRect(0, 0, 2, 1), green);
  EXPECT_EQ(target.pixel(1, 1), red.rgb());
  EXPECT_EQ(target.pixel(2, 0), qRgb(10, 20, 30));
  EXPECT_EQ(target.pixel(3, 1), qRgb(10, 20, 30));
}

}  // namespace
}  // namespace platform
