/*
 * Tests colour values, scale units and the picture operations on small pictures whose expected
 * pixels can be worked out by hand. The plain tests use one image pixel per pixel. The
 * parameterised ones run each step on a plain picture and on one at ratio 1.5 or 2, then require
 * the same point() readings from both. A separate test compares the image pixels themselves, which
 * point() cannot tell apart within a block.
 */
#include "platform/drawing/bitmap.h"
#include "platform/drawing/colorvalue.h"
#include "platform/drawing/scaleunits.h"

#include "platform/drawing/testcolours.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace platform {
namespace {

using namespace testcolours;

// 2 x 2: red, green / blue, white.
Bitmap quad() {
  // Four different colours, so that swapped axes or a mirrored copy show in any corner.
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
  // Red 0x12 lands in the low byte and blue 0x56 in the third, which reverses the order of the
  // constructor's arguments.
  EXPECT_EQ(rgbValueFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
  EXPECT_EQ(RGB(255, 255, 0), 0x00FFFF);
  // Out-of-range parts are capped at 255 and 0; keeping just their low bytes would give 44 and 251
  // instead.
  EXPECT_EQ(RGB(300, -5, 0), 0x0000FF);
  // System colours: window background white, window text black.
  EXPECT_EQ(colorFromRgbValue(std::int32_t(0x80000005u)), white);
  EXPECT_EQ(colorFromRgbValue(std::int32_t(0x80000008u)), QColor(0, 0, 0));
}

TEST(ScaleUnits, ConvertTwipsAndPixels) {
  // At 15 twips a pixel 1500 gives exactly 100, while 22 gives 1.47 and must come out as a whole
  // 1.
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
  // Columns run 0 to 2, so 3 is the first one outside.
  EXPECT_EQ(b.point(3, 0), -1);
  EXPECT_EQ(b.point(-1, 0), -1);
  EXPECT_TRUE(Bitmap().isEmpty());
  b.resize(5, 4, blue);
  EXPECT_EQ(b.size(), QSize(5, 4));
  EXPECT_EQ(b.point(4, 3), 0xFF0000);
}

TEST(Bitmap, ResizeKeepingHoldsTheOldPicture) {
  Bitmap b = quad();
  // Grows by one row and one column; (2, 2) exists only in the new part and so shows the fill.
  b.resizeKeeping(3, 3, green);
  EXPECT_EQ(b.pixel(0, 0), red.rgb());
  EXPECT_EQ(b.pixel(1, 1), white.rgb());
  EXPECT_EQ(b.pixel(2, 2), green.rgb());
}

TEST(BitBlt, IsClippedToBothPictures) {
  Bitmap target(3, 3, white);
  // Half of the source area lies left of the source: those pixels stay.
  target.bitBlt(0, 0, 3, 2, quad(), -1, 0);
  // Target column x reads source column x - 1. Column 0 asks for -1 and keeps its white, column 1
  // gets the red of (0, 0), and row 2 lies below the copy.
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
  // Copying straight from left to right would overwrite the green at (1, 0) with red before it was
  // read, and (2, 0) would end up red.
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
  // The destination starts at (5, 5) and is 30 x 10, so its last pixel is (34, 14). The checks sit
  // on both sides of that corner and just left of the start.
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
  // The destination runs leftwards from x 1: source column 0 lands on column 1 and source column 1
  // on column 0.
  EXPECT_EQ(target.pixel(0, 0), green.rgb());
  EXPECT_EQ(target.pixel(1, 0), red.rgb());
  EXPECT_EQ(target.pixel(0, 1), white.rgb());
}

TEST(StretchBlt, MirrorsWideAreasPixelForPixel) {
  Bitmap source(4, 1);
  const QColor row[4] = {red, green, blue, white};
  for (int x = 0; x < 4; ++x) source.setPixel(x, 0, row[x]);
  Bitmap target(6, 1, QColor(1, 2, 3));
  // Starting at 4 with width -4 covers columns 4 down to 1, so target column 1 + x shows source
  // column 3 - x. Columns 0 and 5 must keep the fill, which catches a mirror that is one pixel
  // off.
  target.stretchBlt(QRect(4, 0, -4, 1), source, source.rect());
  EXPECT_EQ(target.pixel(0, 0), qRgb(1, 2, 3));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(target.pixel(1 + x, 0), row[3 - x].rgb()) << x;
  EXPECT_EQ(target.pixel(5, 0), qRgb(1, 2, 3));
  // A mirrored source area gives the same picture.
  Bitmap again(6, 1, QColor(1, 2, 3));
  // Here the source runs from column 3 down to 0 onto columns 1 to 4, which is the same mirroring
  // expressed on the other side.
  again.stretchBlt(QRect(1, 0, 4, 1), source, QRect(3, 0, -4, 1));
  EXPECT_EQ(again.image(), target.image());
}

TEST(StretchBlt, ReachingFarBeyondTheTargetDrawsOnlyWhatLandsOnIt) {
  // A stretch far taller than the target (a height in twips taken as pixels).
  Bitmap target(4, 10, white);
  target.stretchBlt(QRect(0, 2, 4, 1000000), quad(), QRect(0, 0, 2, 2));
  // Each source row would cover 500000 target rows, so rows 2 to 9 show only the upper one, red on
  // the left and green on the right.
  EXPECT_EQ(target.pixel(0, 1), white.rgb());
  EXPECT_EQ(target.pixel(0, 2), red.rgb());
  EXPECT_EQ(target.pixel(3, 9), green.rgb());
  target.stretchBlt(QRect(0, 0, 1000000, 1000000), quad(), QRect(0, 0, 2, 2), rop::SrcCopy, StretchMode::Halftone);
  EXPECT_EQ(target.pixel(0, 0), red.rgb());
  // Target pixel (0, 0) would read source pixel (5, 5), which a 2 x 2 picture does not have.
  target.bitBlt(-5, -5, 1000000, 1000000, Bitmap(2, 2, blue), 0, 0);
  EXPECT_EQ(target.pixel(0, 0), red.rgb());  // the source lies outside
}

TEST(StretchBlt, HalftoneBlendsNeighbours) {
  Bitmap source(2, 1);
  source.setPixel(0, 0, QColor(0, 0, 0));
  source.setPixel(1, 0, white);
  Bitmap target(8, 1);
  target.stretchBlt(QRect(0, 0, 8, 1), source, source.rect(), rop::SrcCopy, StretchMode::Halftone);
  // Column 4 lies beside the border between black and white. Nearest-pixel sampling would give
  // exactly 0 or 255 there, so the test asks only for something in between.
  const int middle = qRed(target.pixel(4, 0));
  EXPECT_GT(middle, 0);
  EXPECT_LT(middle, 255);
  EXPECT_EQ(target.size(), QSize(8, 1));
}

TEST(StretchBlt, AppliesTheRasterOperation) {
  Bitmap target(4, 4, QColor(0, 0, 255));
  target.stretchBlt(QRect(0, 0, 4, 4), Bitmap(1, 1, red), QRect(0, 0, 1, 1), rop::SrcPaint);
  // Blue or-ed with red gives both channels at full.
  EXPECT_EQ(target.pixel(3, 3), qRgb(255, 0, 255));
}

TEST(TransparentBlt, LeavesKeyColouredPixelsUntouched) {
  Bitmap source = quad();  // green is the key
  // The ground is none of the source's colours, so a pixel left untouched can be recognised.
  Bitmap target(2, 2, QColor(10, 20, 30));
  target.transparentBlt(QRect(0, 0, 2, 2), source, source.rect(), green);
  EXPECT_EQ(target.pixel(0, 0), red.rgb());
  EXPECT_EQ(target.pixel(1, 0), qRgb(10, 20, 30));
  EXPECT_EQ(target.pixel(0, 1), blue.rgb());
  EXPECT_EQ(target.pixel(1, 1), white.rgb());
}

TEST(TransparentBlt, StretchesToo) {
  Bitmap target(4, 2, QColor(10, 20, 30));
  // Only the upper row is stretched: red fills columns 0 and 1 of both target rows, and the green
  // key leaves columns 2 and 3 as they were.
  target.transparentBlt(QRect(0, 0, 4, 2), quad(), QRect(0, 0, 2, 1), green);
  EXPECT_EQ(target.pixel(1, 1), red.rgb());
  EXPECT_EQ(target.pixel(2, 0), qRgb(10, 20, 30));
  EXPECT_EQ(target.pixel(3, 1), qRgb(10, 20, 30));
}

// The same steps on pictures of one pixel per pixel and on pictures at a
// screen's ratio read back alike at every pixel: places, Point, block
// copies with raster operations (also from and onto pictures of the other
// kind, and within one picture), stretches and mirrors count the picture's
// own pixels, whatever the image holds.
struct RatioStep {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // target, a source at the target's ratio, a decoded picture at ratio 1
  std::function<void(Bitmap&, const Bitmap&, const Bitmap&)> run;
};

// GoogleTest finds this by its name and signature, and prints the step's name in messages instead
// of the object's bytes.
void PrintTo(const RatioStep& s, std::ostream* os) { *os << s.name; }

// A picture of the given size at a ratio, as a QImage of the screen's
// pixels gives it.
Bitmap atRatio(int width, int height, const QColor& fill, double ratio) {
  // Works out the rounded-up size itself instead of calling deviceEdge, so the tests do not lean
  // on the function they check.
  QImage image(int(std::ceil(width * ratio - 1e-6)), int(std::ceil(height * ratio - 1e-6)), QImage::Format_RGB32);
  image.fill(fill);
  image.setDevicePixelRatio(ratio);
  return Bitmap(image);
}

// Two colours in stripes and a corner mark, so that a shifted copy shows.
void pattern(Bitmap& b) {
  // The stripes repeat every 3 pixels and would hide a shift by 3; the red and green marks in
  // opposite corners reveal it.
  for (int x = 0; x < b.width(); x += 3) b.fillRect(QRect(x, 0, 1, b.height()), blue);
  b.fillRect(QRect(0, 0, 2, 3), red);
  b.setPixel(b.width() - 1, b.height() - 1, green);
}

// The parameter pairs a ratio with a step; the fixture itself holds no state.
class BitmapAtRatio : public testing::TestWithParam<std::tuple<double, RatioStep>> {};

TEST_P(BitmapAtRatio, ReadsBackAsOnePixelPerPixel) {
  const auto& [ratio, step] = GetParam();
  // Odd sizes are used because 23 and 17 at 1.5 give 34.5 and 25.5, so the last column and row
  // have blocks cut from a rounded-up edge.
  Bitmap plain(23, 17, white), scaled = atRatio(23, 17, white, ratio);
  Bitmap plainSource(13, 11, yellow), scaledSource = atRatio(13, 11, yellow, ratio);
  Bitmap decoded(9, 7, black);
  for (Bitmap* b : {&plain, &scaled, &plainSource, &scaledSource, &decoded}) pattern(*b);
  ASSERT_EQ(scaled.size(), plain.size());
  // Both runs get the same decoded picture at ratio 1, while the other source matches its target's
  // ratio.
  step.run(plain, plainSource, decoded);
  step.run(scaled, scaledSource, decoded);
  EXPECT_EQ(scaled.image().size(), QSize(int(std::ceil(23 * ratio - 1e-6)), int(std::ceil(17 * ratio - 1e-6))));
  int differing = 0;
  // Goes one pixel past each side, so the -1 for outside is compared as well.
  for (int y = -1; y <= 17; ++y)
    for (int x = -1; x <= 23; ++x)
      if (scaled.point(x, y) != plain.point(x, y)) {
        // Reports the first five places only; the final count still fails the test for the rest.
        if (differing++ < 5) ADD_FAILURE() << "at " << x << "," << y;
      }
  EXPECT_EQ(differing, 0);
}

// Between pictures of one ratio a copy moved by whole blocks (2 pixels at
// 150 %, 1 at 200 %) keeps every image pixel, also inside the blocks: text
// drawn in the screen's pixels stays sharp when a window copies it on.
class CopyAtRatio : public testing::TestWithParam<double> {};

TEST_P(CopyAtRatio, MovedByWholeBlocksKeepsTheImagePixels) {
  const double ratio = GetParam();
  // The shift must be whole image pixels: 2 pixels at 1.5 make 3, and 1 pixel at 2 makes 2.
  const int move = ratio == 2.0 ? 1 : 2, shift = int(move * ratio);
  Bitmap source = atRatio(12, 8, white, ratio), target = atRatio(12, 8, black, ratio);
  QImage& image = source.image();
  // At most 24 x 16 image pixels keep x * 9 and y * 13 below 256, so each image pixel has a colour
  // of its own and a loss inside a block shows.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 9, y * 13, (x * y) % 256));
  target.bitBlt(move, move, 12, 8, source, 0, 0);
  // Starts at the shift, since the rows and columns before it received nothing from the source.
  for (int y = shift; y < target.image().height(); ++y)
    for (int x = shift; x < target.image().width(); ++x)
      ASSERT_EQ(target.image().pixel(x, y), image.pixel(x - shift, y - shift)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Ratios, CopyAtRatio, testing::Values(1.5, 2.0));

// Each step must give the same picture at every ratio. The first does nothing, which shows that
// the starting pictures already agree before the other steps are judged.
const RatioStep ratioSteps[] = {
    {"Pattern", [](Bitmap&, const Bitmap&, const Bitmap&) {}},
    {"FillRectAndPatBlt",
     [](Bitmap& t, const Bitmap&, const Bitmap&) {
       // The green rectangle lies wholly within the inverted area, so the inversion meets both
       // fresh fill and the old pattern.
       t.fillRect(QRect(5, 4, 7, 5), green);
       t.patBlt(QRect(3, 3, 10, 10), rop::DstInvert);
     }},
    {"CopyOfAPicture", [](Bitmap& t, const Bitmap&, const Bitmap& d) { t.bitBlt(4, 3, 9, 7, d, 0, 0); }},
    {"CopyReachingOutside", [](Bitmap& t, const Bitmap&, const Bitmap& d) { t.bitBlt(18, 13, 9, 7, d, -2, -1); }},
    {"MaskAndImage",
     [](Bitmap& t, const Bitmap& s, const Bitmap& d) {
       // The first copy has equal ratios on both sides; the second brings a picture of ratio 1
       // onto the target.
       t.bitBlt(2, 2, 13, 11, s, 0, 0, rop::SrcPaint);
       t.bitBlt(6, 5, 9, 7, d, 0, 0, rop::SrcAnd);
     }},
    {"CopyWithinOnePicture", [](Bitmap& t, const Bitmap&, const Bitmap&) { t.bitBlt(1, 1, 20, 14, t, 0, 0); }},
    {"CopyToAMemoryPicture",
     [](Bitmap& t, const Bitmap& s, const Bitmap&) {
       // The memory picture has ratio 1, so the content goes down to one pixel each and then back
       // up to the target's blocks.
       Bitmap memory(13, 11, black);
       memory.bitBlt(0, 0, 13, 11, s, 0, 0);
       t.bitBlt(5, 5, 13, 11, memory, 0, 0, rop::SrcInvert);
     }},
    {"StretchedAndMirrored",
     [](Bitmap& t, const Bitmap& s, const Bitmap& d) {
       // Doubles 9 x 7 exactly to 18 x 14. The next call mirrors at unchanged size, from column 22
       // down to 14.
       t.stretchBlt(QRect(0, 0, 18, 14), d, d.rect());
       t.stretchBlt(QRect(22, 0, -9, 7), s, QRect(0, 0, 9, 7));
     }},
    {"KeyedCopy", [](Bitmap& t, const Bitmap& s, const Bitmap&) {
       // Yellow is the source's ground colour, so only its stripes and corner marks arrive.
       t.transparentBlt(QRect(3, 2, 13, 11), s, s.rect(), yellow);
     }},
    {"PartCopiedOut", [](Bitmap& t, const Bitmap&, const Bitmap&) {
       // Column 1 is odd, so at 1.5 the part begins with a block one image pixel wide, whereas a
       // picture of its own begins with one two wide.
       const Bitmap part(t.copy(QRect(1, 0, 6, 5)));
       t.bitBlt(15, 10, 6, 5, part, 0, 0);
     }},
    {"Resized", [](Bitmap& t, const Bitmap&, const Bitmap&) {
       // Shrinks first and then returns to 23 x 17, so that only the top left 11 x 9 survives,
       // with red around it, and the size check still holds.
       t.resizeKeeping(11, 9, green);
       t.resizeKeeping(23, 17, red);
     }},
};

INSTANTIATE_TEST_SUITE_P(Steps, BitmapAtRatio,
                         testing::Combine(testing::Values(1.5, 2.0), testing::ValuesIn(ratioSteps)),
                         [](const auto& info) {
                           // Test names allow no dot, hence 1_5 for the ratio 1.5, as in
                           // ResizedAt1_5.
                           return std::string(std::get<1>(info.param).name) +
                                  (std::get<0>(info.param) == 2.0 ? "At2" : "At1_5");
                         });

}  // namespace
}  // namespace platform
