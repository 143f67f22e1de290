// The persistent image: what it shows after each kind of change, and that
// an image nothing draws on takes no memory of its own.
#include "platform/forms/surface.h"

#include "platform/forms/vbcolor.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Colour values hold red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr std::int32_t Punainen = 0x0000FF, Vihreä = 0x00FF00, Sininen = 0xFF0000, Valkoinen = 0xFFFFFF;

QRgb rgb(std::int32_t vbColor) { return colorFromRgbValue(vbColor).rgb(); }

// The default format is the one that can be shared as the image; a test that needs transparency
// passes or builds another.
QImage picture(int width, int height, std::int32_t color, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, format);
  image.fill(colorFromRgbValue(color));
  return image;
}

// Pixels in the surface's own scale (3: pixels).
Surface pixelSurface() { return Surface([] { return 3; }); }

// What the owner paints of the surface, over its own back colour.
QImage painted(const Surface& surface, QSize size, std::int32_t backColor) {
  QImage screen(size, QImage::Format_RGB32);
  // Filled in a colour that the cases don't probe for, so a spot the surface leaves unpainted
  // fails the comparison.
  screen.fill(colorFromRgbValue(backColor));
  QPainter painter(&screen);
  surface.paintOnto(painter);
  return screen;
}

// A point, in pixels of the image, and the colour expected there.
struct Probe {
  QPoint at;
  std::int32_t color;
};

// One run of SurfaceCases: the steps on a fresh surface, the size it then has, the pixels to
// check, and whether the steps should have made the image.
struct Case {
  const char* name;
  std::function<void(Surface&)> steps;
  QSize size;
  std::vector<Probe> probes;
  bool made;
};

// GoogleTest finds this overload by argument lookup and prints the name of a failing case, not its
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SurfaceCases : public testing::TestWithParam<Case> {};

TEST_P(SurfaceCases, ShowsWhatTheStepsDrewAndMakesTheImageOnlyWhenDrawnOn) {
  const Case& c = GetParam();
  Surface surface = pixelSurface();
  c.steps(surface);
  // Checked before anything calls bitmap(), which would make the image and hide the answer.
  EXPECT_EQ(surface.imageMade(), c.made);
  // Painted as it stands, then the image itself, which asking for makes.
  const QImage screen = painted(surface, c.size, Valkoinen);
  for (const Probe& p : c.probes)
    EXPECT_EQ(screen.pixel(p.at), rgb(p.color)) << "painted at " << p.at.x() << "," << p.at.y();
  // The same probes run again on the made image, so the two branches of paintOnto and make() must
  // agree on what is shown.
  const QImage& image = surface.bitmap().image();
  ASSERT_EQ(image.size(), c.size);
  for (const Probe& p : c.probes)
    EXPECT_EQ(image.pixel(p.at), rgb(p.color)) << "image at " << p.at.x() << "," << p.at.y();
}

// The case names become test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, SurfaceCases,
    testing::Values(
        Case{"PlacedOnly", [](Surface& s) { s.resizeTo({400, 300}, Punainen); }, {400, 300},
             {{{0, 0}, Punainen}, {{399, 299}, Punainen}}, false},
        Case{"PictureOverTheBackColour",
             [](Surface& s) {
               // Neither placing nor setting a picture draws, so the image stays unmade; the
               // probes sit on both sides of the picture's edge at 100 and 50.
               s.resizeTo({400, 300}, Vihreä);
               s.setPicture(picture(100, 50, Sininen), Vihreä);
             },
             {400, 300}, {{{99, 49}, Sininen}, {{100, 49}, Vihreä}, {{99, 50}, Vihreä}}, false},
        Case{"GrownInTheSameColour",
             [](Surface& s) {
               // The picture is wider than the first size: growing from 100 to 200 in the same
               // colour only changes the noted size, and columns 100 to 149 of the picture appear.
               s.resizeTo({100, 100}, Vihreä);
               s.setPicture(picture(150, 50, Sininen), Vihreä);
               s.resizeTo({200, 200}, Vihreä);
             },
             {200, 200}, {{{149, 0}, Sininen}, {{150, 0}, Vihreä}, {{199, 199}, Vihreä}}, false},
        Case{"GrownInAnotherColourKeepsTheOldAndShowsThePictureInTheStrip",
             [](Surface& s) {
               // Red differs from the green blank, so the 100 x 100 image is made and then grown.
               // The old area stays green, the strip shows the picture up to column 149, and the
               // rest of the strip is red.
               s.resizeTo({100, 100}, Vihreä);
               s.setPicture(picture(150, 50, Sininen), Vihreä);
               s.resizeTo({200, 200}, Punainen);
             },
             {200, 200},
             {{{99, 99}, Vihreä}, {{149, 10}, Sininen}, {{150, 10}, Punainen}, {{10, 150}, Punainen}}, true},
        Case{"ShrunkInAnotherColourKeepsTheOld",
             [](Surface& s) {
               // The smaller size lies within the old one, so no strip needs the new colour and
               // green remains.
               s.resizeTo({200, 200}, Vihreä);
               s.resizeTo({100, 100}, Punainen);
             },
             {100, 100}, {{{99, 99}, Vihreä}}, false},
        Case{"ClsInAnotherColour",
             [](Surface& s) {
               // Cls on an unmade image just changes its blank colour to red; the growth that
               // follows then matches that colour and makes nothing.
               s.resizeTo({200, 200}, Vihreä);
               s.setPicture(picture(50, 50, Sininen), Vihreä);
               s.Cls(Punainen);
               s.resizeTo({300, 300}, Punainen);
             },
             {300, 300}, {{{49, 49}, Sininen}, {{199, 199}, Punainen}, {{299, 299}, Punainen}}, false},
        Case{"LineDrawsOverThePicture",
             [](Surface& s) {
               // The picture covers the image and is shared at first; drawing the line gives the
               // image its own copy, with row 11 still showing the picture.
               s.resizeTo({200, 200}, Vihreä);
               s.setPicture(picture(200, 200, Sininen), Vihreä);
               s.Line(0, 10, 199, 10, Punainen);
             },
             {200, 200}, {{{100, 10}, Punainen}, {{100, 11}, Sininen}}, true},
        Case{"ClsAfterDrawingShowsThePictureAgain",
             [](Surface& s) {
               // A 100 x 100 picture cannot stand for a 200 x 200 image, so Cls clears the pixels
               // and draws it again. The image stays made, but the line at row 150 is gone.
               s.resizeTo({200, 200}, Vihreä);
               s.setPicture(picture(100, 100, Sininen), Vihreä);
               s.Line(0, 150, 199, 150, Punainen);
               s.Cls(Vihreä);
             },
             {200, 200}, {{{50, 50}, Sininen}, {{100, 150}, Vihreä}}, true},
        Case{"PictureWithAlphaLiesOverTheBackColour",
             [](Surface& s) {
               s.resizeTo({100, 100}, Vihreä);
               QImage clear(100, 100, QImage::Format_ARGB32);
               // A new QImage has undefined pixels, so it must be filled before use.
               clear.fill(Qt::transparent);
               s.setPicture(clear, Vihreä);
             },
             {100, 100}, {{{50, 50}, Vihreä}}, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Surface, APictureThatCoversTheImageIsSharedNotCopied) {
  // The picture loaders draw the image, then make it the picture (Picture =
  // Image): one full-screen copy, not two.
  Surface surface = pixelSurface();
  surface.resizeTo({1024, 768}, Vihreä);
  surface.PaintPicture(picture(1024, 768, Sininen), 0, 0);
  // Copying a QImage shares its pixels, so this takes no second full-screen buffer.
  const QImage drawn = surface.bitmap().image();
  surface.setPicture(drawn, Vihreä);
  // constBits() does not detach, so equal addresses prove that both use one buffer.
  EXPECT_EQ(surface.bitmap().image().constBits(), surface.Picture().constBits());
  surface.Cls(Vihreä);
  EXPECT_EQ(surface.bitmap().image().constBits(), surface.Picture().constBits());
  // Drawing afterwards changes the image only.
  surface.Line(0, 0, 1023, 0, Punainen);
  // Writing to the shared buffer detached the image, so the picture keeps its blue row and Cls can
  // bring it back.
  EXPECT_EQ(surface.bitmap().pixel(500, 0), rgb(Punainen));
  EXPECT_EQ(surface.Picture().pixel(500, 0), rgb(Sininen));
  surface.Cls(Vihreä);
  EXPECT_EQ(surface.bitmap().pixel(500, 0), rgb(Sininen));
}

TEST(Surface, APictureSetBeforeTheImageIsMadeIsSharedWhenItIsAskedFor) {
  Surface surface = pixelSurface();
  surface.resizeTo({640, 480}, Vihreä);
  surface.setPicture(picture(640, 480, Sininen), Vihreä);
  EXPECT_FALSE(surface.imageMade());
  // Asking for the bitmap makes the image, here by sharing; hence false before this line and true
  // after it.
  EXPECT_EQ(surface.bitmap().image().constBits(), surface.Picture().constBits());
  EXPECT_TRUE(surface.imageMade());
}

TEST(Surface, AReferenceToTheImageStaysValidAcrossChanges) {
  // Callers keep a reference to the bitmap while they draw.
  Surface surface = pixelSurface();
  surface.resizeTo({100, 100}, Vihreä);
  // setPicture and Cls replace the QImage inside this Bitmap, not the Bitmap itself, so the
  // reference must still reach the live image.
  Bitmap& image = surface.bitmap();
  surface.setPicture(picture(100, 100, Sininen), Vihreä);
  surface.Cls(Vihreä);
  image.setPixel(5, 5, colorFromRgbValue(Punainen));
  EXPECT_EQ(surface.bitmap().pixel(5, 5), rgb(Punainen));
  EXPECT_EQ(surface.Picture().pixel(5, 5), rgb(Sininen));
}

// A surface at the screen's ratio: drawing coordinates stay the same, the
// image has the screen's pixels, and text is drawn in them, not stretched.
class SurfaceAtRatio : public testing::TestWithParam<double> {};

// Rows of the image with any dark pixel.
int inkRows(const QImage& image) {
  // A row counts once, at its first pixel darker than mid grey, so faint smoothed edges are left
  // out.
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        ++rows;
        break;
      }
  return rows;
}

TEST_P(SurfaceAtRatio, DrawsInTheScreensPixelsAtTheSamePlaces) {
  const double r = GetParam();
  // The first device pixel of a drawing coordinate: at 1.5, 10 gives 15 and 20 gives 30.
  const auto edge = [r](int v) { return int(std::ceil(v * r)); };
  Surface surface = pixelSurface();
  // Setting the ratio makes the test independent of the real screen; done before the size, it
  // applies when the image is made.
  surface.setDevicePixelRatio(r);
  surface.resizeTo({100, 40}, Valkoinen);
  surface.Cls(Valkoinen);
  // The box includes its last pixel, so 10 to 19 fills device pixels 15 to 29 at ratio 1.5; the
  // probes below test both corners and the pixels just outside.
  surface.Line(10, 10, 19, 19, Punainen, 2);
  const QImage& image = surface.bitmap().image();
  EXPECT_EQ(image.size(), QSize(edge(100), edge(40)));
  EXPECT_EQ(image.devicePixelRatio(), r);
  EXPECT_EQ(image.pixel(edge(10), edge(10)), rgb(Punainen));
  EXPECT_EQ(image.pixel(edge(20) - 1, edge(20) - 1), rgb(Punainen));
  EXPECT_EQ(image.pixel(edge(20), edge(20)), rgb(Valkoinen));
  EXPECT_EQ(image.pixel(edge(10) - 1, edge(10)), rgb(Valkoinen));
  // A picture lands where its drawing coordinates say.
  surface.PaintPicture(picture(10, 10, Sininen), 50, 0, 10, 10);
  // Ten pixels from 50 cover device columns 75 to 89 at ratio 1.5; the white probe at 91 leaves
  // one column of margin.
  EXPECT_EQ(surface.bitmap().image().pixel(edge(50), 0), rgb(Sininen));
  EXPECT_EQ(surface.bitmap().image().pixel(edge(60) - 1, edge(10) - 1), rgb(Sininen));
  EXPECT_EQ(surface.bitmap().image().pixel(edge(60) + 1, 0), rgb(Valkoinen));
  // Growing keeps the drawing in place.
  surface.resizeTo({120, 40}, Vihreä);
  EXPECT_EQ(surface.bitmap().image().size(), QSize(edge(120), edge(40)));
  EXPECT_EQ(surface.bitmap().image().pixel(edge(15), edge(15)), rgb(Punainen));
  EXPECT_EQ(surface.bitmap().image().pixel(edge(110), 0), rgb(Vihreä));
  // The owner paints it at its drawing size.
  QImage screen(edge(120), edge(40), QImage::Format_RGB32);
  screen.setDevicePixelRatio(r);
  screen.fill(Qt::white);
  {
    // The block ends the painter before the pixels are read.
    QPainter painter(&screen);
    surface.paintOnto(painter);
  }
  EXPECT_EQ(screen.pixel(edge(15), edge(15)), rgb(Punainen));
  EXPECT_EQ(screen.pixel(edge(30), edge(30)), rgb(Valkoinen));
  // Text: its ink spans r times the rows it spans at ratio 1.
  const auto inked = [](double ratio) {
    Surface s = pixelSurface();
    s.setDevicePixelRatio(ratio);
    s.resizeTo({100, 40}, Valkoinen);
    s.Cls(Valkoinen);
    Font font;
    font.Size = 14;
    s.Print(QStringLiteral("yÄ"), font, 0);
    return inkRows(s.bitmap().image());
  };
  // Two rows of tolerance allow for rounding: 10 inked rows at ratio 1 may become 13 to 17 at
  // ratio 1.5.
  EXPECT_NEAR(inked(r), inked(1) * r, 2);
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfaceAtRatio, testing::Values(1.5, 2.0));

}  // namespace
}  // namespace platform
