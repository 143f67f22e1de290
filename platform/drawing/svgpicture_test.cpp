/*
 * Renders a two-colour SVG into white pictures and reads single pixels back to see where the
 * drawing landed and what stayed white.
 */
#include "platform/drawing/svgpicture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// 100 x 100: left half red, right half blue.
const QByteArray halves(
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
    "<rect x='0' y='0' width='50' height='100' fill='#ff0000'/>"
    "<rect x='50' y='0' width='50' height='100' fill='#0000ff'/></svg>");

TEST(SvgPicture, IsStretchedToFillTheRectangle) {
  Bitmap target(200, 100, Qt::white);
  ASSERT_TRUE(renderSvg(target, halves, QRectF(0, 0, 200, 100)));
  // Were the aspect ratio kept, a centred 100 x 100 drawing would leave x = 10 and x = 190 white.
  EXPECT_EQ(target.pixel(10, 50), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(90, 50), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(110, 50), qRgb(0, 0, 255));
  EXPECT_EQ(target.pixel(190, 5), qRgb(0, 0, 255));
  EXPECT_EQ(svgNaturalSize(halves), QSize(100, 100));
}

TEST(SvgPicture, DrawsOnlyInsideItsRectangle) {
  Bitmap target(200, 100, Qt::white);
  ASSERT_TRUE(renderSvg(target, halves, QRectF(100, 0, 100, 50)));
  EXPECT_EQ(target.pixel(50, 25), qRgb(255, 255, 255));
  // The area covers x 100 to 199, so each half is 50 pixels wide and x = 120 falls in the red one.
  EXPECT_EQ(target.pixel(120, 25), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(120, 75), qRgb(255, 255, 255));
}

TEST(SvgPicture, RefusesBytesThatAreNoSvg) {
  Bitmap target(10, 10, Qt::white);
  EXPECT_FALSE(renderSvg(target, QByteArray("<nothing"), QRectF(0, 0, 10, 10)));
  EXPECT_EQ(target.pixel(5, 5), qRgb(255, 255, 255));
  // Empty input is refused too, and the default QSize counts as empty.
  EXPECT_TRUE(svgNaturalSize(QByteArray()).isEmpty());
}

}  // namespace
}  // namespace platform
