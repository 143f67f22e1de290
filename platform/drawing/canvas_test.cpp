/*
 * Draws lines, boxes, dots, polygons and circles on small white bitmaps and checks the resulting
 * pixels and the current position. pixelsOf turns a bitmap into the set of coordinates that hold
 * one colour, so an expected shape can be written as a literal set and a stray pixel fails as
 * surely as an absent one. A Canvas works on the caller's Bitmap and DrawState, so a test may
 * change the state after building the canvas and read the position back from the same object.
 */
#include "platform/drawing/canvas.h"

#include "platform/drawing/testcolours.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace platform {
namespace {

using namespace testcolours;

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const Bitmap& b, const QColor& c) {
  Pixels out;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == c.rgb()) out.insert({x, y});
  return out;
}

// Members are built in the order they are declared, so bitmap and state must stay above canvas,
// which is constructed from them.
struct Fixture {
  Bitmap bitmap{12, 12, white};
  DrawState state;
  Canvas canvas{bitmap, state};
};

TEST(CanvasLine, StopsBeforeTheEndPointAndMovesCurrentXY) {
  Fixture f;
  f.canvas.line({1, 2}, {5, 2}, red);
  EXPECT_EQ(pixelsOf(f.bitmap, red), (Pixels{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
  EXPECT_DOUBLE_EQ(f.state.currentX, 5);
  EXPECT_DOUBLE_EQ(f.state.currentY, 2);
}

TEST(CanvasLine, DiagonalsStepOnePixelAtATime) {
  Fixture f;
  // No colour is passed, so the pen comes from the untouched state and is black.
  f.canvas.line({0, 0}, {3, 3});
  EXPECT_EQ(pixelsOf(f.bitmap, black), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(CanvasLine, WideLinesCoverTheirWidth) {
  Fixture f;
  f.state.drawWidth = 3;
  f.canvas.line({2, 6}, {9, 6}, red);
  const Pixels p = pixelsOf(f.bitmap, red);
  // Width 3 around row 6 gives rows 5 to 7. Column 5 is far enough from both ends for the round
  // caps not to matter.
  EXPECT_TRUE(p.count({5, 5}) && p.count({5, 6}) && p.count({5, 7}));
  EXPECT_FALSE(p.count({5, 9}));
}

TEST(CanvasBox, OutlineHasBothCornersOnIt) {
  Fixture f;
  f.canvas.box({1, 1}, {4, 3}, red);
  EXPECT_EQ(pixelsOf(f.bitmap, red),
            (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}));
  EXPECT_DOUBLE_EQ(f.state.currentX, 4);
}

TEST(CanvasBox, FilledCoversTheWholeRectangleInTheLineColour) {
  Fixture f;
  f.canvas.box({4, 3}, {1, 1}, red, true);  // corners in either order
  // Columns 1 to 4 by rows 1 to 3, both corners included: 4 x 3 = 12.
  EXPECT_EQ(pixelsOf(f.bitmap, red).size(), 12u);
  EXPECT_EQ(f.bitmap.pixel(4, 3), red.rgb());
  EXPECT_EQ(f.bitmap.pixel(5, 3), white.rgb());
}

TEST(CanvasBox, OutlineFillsInsideWithFillColourWhenSolid) {
  Fixture f;
  f.state.fillStyle = fillstyle::Solid;
  f.state.fillColor = yellow;
  f.canvas.box({0, 0}, {3, 3}, red);
  EXPECT_EQ(pixelsOf(f.bitmap, yellow), (Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  // The 4 x 4 square has 16 pixels; 4 are fill, which leaves 12 for the outline.
  EXPECT_EQ(pixelsOf(f.bitmap, red).size(), 12u);
}

TEST(CanvasBox, InvisibleOutlineFillsUpToTheFarCorner) {
  Fixture f;
  f.state.drawStyle = drawstyle::Invisible;
  f.state.fillStyle = fillstyle::Solid;
  f.state.fillColor = yellow;
  f.canvas.box({1, 1}, {3, 3}, red);
  // The 3 x 3 area loses its right column and bottom row, so only columns and rows 1 to 2 are
  // filled.
  EXPECT_EQ(pixelsOf(f.bitmap, yellow), (Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  EXPECT_TRUE(pixelsOf(f.bitmap, red).empty());
  f.canvas.line({0, 0}, {5, 0}, red);
  EXPECT_TRUE(pixelsOf(f.bitmap, red).empty());
  EXPECT_DOUBLE_EQ(f.state.currentX, 5);
}

TEST(CanvasBox, NotXorBarShowsTextInverted) {
  // A progress bar: white ground, blue text, then a blue bar in NOT-XOR.
  Fixture f;
  f.bitmap.setPixel(2, 2, blue);
  f.state.drawMode = penmode::NotXorPen;
  f.canvas.box({0, 0}, {5, 5}, blue, true);
  // The mode gives NOT (pen XOR ground): over white that is the pen's own colour, over the pen's
  // own colour it is white.
  EXPECT_EQ(f.bitmap.pixel(0, 0), blue.rgb());
  EXPECT_EQ(f.bitmap.pixel(2, 2), white.rgb());
  EXPECT_EQ(f.bitmap.pixel(6, 6), white.rgb());
  // Drawn again, the bar takes itself away.
  f.canvas.box({0, 0}, {5, 5}, blue, true);
  EXPECT_EQ(f.bitmap.pixel(0, 0), white.rgb());
  EXPECT_EQ(f.bitmap.pixel(2, 2), blue.rgb());
}

TEST(CanvasPset, SetsOneDotAndPointReadsIt) {
  Fixture f;
  f.canvas.pset({3, 4}, red);
  // The value has red in its low byte, unlike the QRgb that pixel() returns.
  EXPECT_EQ(f.canvas.point({3, 4}), 0x0000FF);
  EXPECT_EQ(f.canvas.point({20, 4}), -1);
  EXPECT_EQ(pixelsOf(f.bitmap, red).size(), 1u);
  EXPECT_DOUBLE_EQ(f.state.currentY, 4);
}

TEST(CanvasPolygon, FillsTheInsideOnly) {
  Bitmap b(20, 20, white);
  DrawState state;
  Canvas canvas(b, state);
  canvas.polygon(QPolygon({QPoint(2, 2), QPoint(17, 2), QPoint(2, 17)}), red);
  EXPECT_EQ(b.pixel(4, 4), red.rgb());
  // The slanted side runs along x + y = 19, so (4, 4) is inside and (15, 15) outside.
  EXPECT_EQ(b.pixel(15, 15), white.rgb());
  EXPECT_EQ(b.pixel(1, 1), white.rgb());
  // With an outline in another colour.
  canvas.polygon(QPolygon({QPoint(10, 10), QPoint(18, 10), QPoint(18, 18), QPoint(10, 18)}), yellow, blue);
  // The outline goes on after the fill, so the corner pixel shows blue.
  EXPECT_EQ(b.pixel(10, 10), blue.rgb());
  EXPECT_EQ(b.pixel(14, 14), yellow.rgb());
}

TEST(CanvasCircle, FillsWhenSolidAndMovesToTheCentre) {
  Bitmap b(40, 40, white);
  DrawState state;
  state.fillStyle = fillstyle::Solid;
  state.fillColor = yellow;
  Canvas canvas(b, state);
  canvas.circle({20, 20}, 10, red);
  EXPECT_EQ(b.pixel(20, 20), yellow.rgb());
  EXPECT_EQ(b.pixel(20, 10), red.rgb());
  EXPECT_EQ(b.pixel(2, 2), white.rgb());
  EXPECT_DOUBLE_EQ(state.currentX, 20);
  // Aspect 0.5: half as high as wide.
  Bitmap flat(40, 40, white);
  DrawState plain;
  Canvas(flat, plain).circle({20, 20}, 10, red, 0.5);
  // The vertical radius is 10 x 0.5 = 5, which puts the top at row 15 instead of row 10.
  EXPECT_EQ(flat.pixel(20, 15), red.rgb());
  EXPECT_EQ(flat.pixel(20, 10), white.rgb());
}

TEST(CanvasCls, FillsWithBackColourAndResetsThePosition) {
  Fixture f;
  f.state.backColor = blue;
  f.state.currentX = 5;
  f.canvas.cls();
  EXPECT_EQ(pixelsOf(f.bitmap, blue).size(), 144u);
  EXPECT_DOUBLE_EQ(f.state.currentX, 0);
}

}  // namespace
}  // namespace platform
