// Picture boxes on a scaled screen (ctest runs these cases also under
// QT_SCALE_FACTOR 1.5 and 2): text and lines are drawn in the screen's own
// pixels at the places the program's pixels give, reads and block copies
// see the program's pixels, a box that only shows a picture keeps one pixel
// per pixel, and text fitted to a box fits it as at 100 %.
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/picturechecks.h"

#include <cmath>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::int32_t Musta = 0x000000, Valko = 0xFFFFFF;

// The screen pixel where pixel v begins.
int screenEdge(int v, double r) { return int(std::ceil(v * r - 1e-6)); }

// Odd sizes, whose screen pixels at 150 % are not whole.
class frmKuvaruudut : public Form {
public:
  frmKuvaruudut() : Form(QStringLiteral("frmKuvaruudut")), picPiirros(*this), picKuva(*this) {
    Move(0, 0, 6000, 4000);
    for (PictureBox* box : {&picPiirros, &picKuva}) {
      box->setScaleMode(scale::Pixels);
      box->setAutoRedraw(true);
      box->setBorderStyle(0);
      box->setBackColor(Valko);
      box->setForeColor(Musta);
    }
    picPiirros.Move(0, 0, 201 * TwipsPerPixelX(), 61 * TwipsPerPixelY());
    picKuva.Move(0, 1200, 41 * TwipsPerPixelX(), 41 * TwipsPerPixelY());
    platform::Font font;
    font.Name = QStringLiteral("Arial");
    font.Size = 14;
    picPiirros.setFont(font);
  }
  PictureBox picPiirros, picKuva;
};

class PictureBoxOnTheScreen : public testing::Test {
protected:
  void SetUp() override { formtesting::reset(); }
  void TearDown() override { formtesting::reset(); }
  frmKuvaruudut& Ikkuna() { return forms::Load<frmKuvaruudut>(); }
};

TEST_F(PictureBoxOnTheScreen, DrawsTextAndLinesInTheScreensPixels) {
  const double r = screenPixelRatio();
  PictureBox& box = Ikkuna().picPiirros;
  box.Cls();
  box.Line(10, 5, 10, 55, Musta);
  box.setCurrentX(30);
  box.setCurrentY(5);
  box.Print(QStringLiteral("Äy svart"));
  const QImage image = box.Image();
  EXPECT_EQ(image.devicePixelRatio(), r);
  EXPECT_EQ(image.size(), QSize(screenEdge(201, r), screenEdge(61, r)));
  // A line of one pixel is the ratio's pixels wide on the screen...
  const int row = screenEdge(30, r);
  const int wide = testsupport::countPixels(image, QRect(0, row, screenEdge(25, r), 1), testsupport::isDark);
  EXPECT_NEAR(wide, r, 0.5);
  EXPECT_EQ(wide, screenEdge(11, r) - screenEdge(10, r));
  // ... and reads and copies see it at its own pixel.
  EXPECT_EQ(box.bitmap().pixel(10, 30), QColor(Qt::black).rgb());
  EXPECT_EQ(box.bitmap().pixel(9, 30), QColor(Qt::white).rgb());
  EXPECT_EQ(box.bitmap().pixel(11, 30), QColor(Qt::white).rgb());
  Bitmap copy(20, 20, Qt::red);
  copy.bitBlt(0, 0, 20, 20, box.bitmap(), 5, 20);
  EXPECT_EQ(copy.pixel(5, 10), QColor(Qt::black).rgb());
  EXPECT_EQ(copy.pixel(4, 10), QColor(Qt::white).rgb());
  EXPECT_EQ(copy.pixel(6, 10), QColor(Qt::white).rgb());
  // Text in the screen's pixels: its ink is the ratio times as tall as at
  // one pixel per pixel, and not a stretched copy of that.
  const QRect text = testsupport::boundsOf(image, QRect(screenEdge(25, r), 0, image.width() - screenEdge(25, r), image.height()),
                                           testsupport::isDark);
  Surface reference([] { return scale::Pixels; });
  reference.setDevicePixelRatio(1);
  reference.resizeTo({201, 61}, Valko);
  reference.Print(QStringLiteral("Äy svart"), box.Font(), Musta);
  const QRect low = testsupport::boundsOf(reference.bitmap().image(), QRect(0, 0, 201, 61), testsupport::isDark);
  EXPECT_NEAR(text.height(), low.height() * r, r + 1);
  if (r > 1) {
    const QRect blocks(30, 0, 170, 40);
    EXPECT_GT(testsupport::mixedBlocks(image, blocks), 20) << "text stretched from one pixel per pixel";
  }
}

// A box that only shows a picture shares it (no image of its own) at any
// ratio; drawing on it then gives it the screen's pixels, the picture in
// its place.
TEST_F(PictureBoxOnTheScreen, APictureOnlyShownKeepsOnePixelPerPixel) {
  const double r = screenPixelRatio();
  PictureBox& box = Ikkuna().picKuva;
  QImage picture(41, 41, QImage::Format_RGB32);
  picture.fill(QColor(Qt::blue));
  box.setPicture(picture);
  EXPECT_EQ(box.Image().cacheKey(), picture.cacheKey());
  box.PaintPicture(picture, 0, 0);
  EXPECT_EQ(box.Image().devicePixelRatio(), 1.0);
  box.PSet(40, 40, Musta);
  EXPECT_EQ(box.Image().devicePixelRatio(), r);
  EXPECT_EQ(box.bitmap().pixel(0, 0), QColor(Qt::blue).rgb());
  EXPECT_EQ(box.bitmap().pixel(39, 40), QColor(Qt::blue).rgb());
  EXPECT_EQ(box.bitmap().pixel(40, 40), QColor(Qt::black).rgb());
  EXPECT_EQ(box.Image().pixel(screenEdge(41, r) - 1, screenEdge(41, r) - 1), QColor(Qt::black).rgb());
  // Cls shows the picture again over all of the screen's pixels.
  box.Cls();
  EXPECT_EQ(box.Image().pixel(screenEdge(41, r) - 1, screenEdge(41, r) - 1), QColor(Qt::blue).rgb());
  EXPECT_EQ(box.Image().pixel(0, 0), QColor(Qt::blue).rgb());
}

// The largest whole size at which a line fits the box is the same at every
// scale; drawn, it stays inside the box and is as large on the screen as
// the ratio makes it, not smaller.
TEST_F(PictureBoxOnTheScreen, FittedTextFitsAsAtOneToOne) {
  const double r = screenPixelRatio();
  PictureBox& box = Ikkuna().picPiirros;
  const QString line = QStringLiteral("Preesens: verbin pääte");
  int size = 6;
  for (int s = 6; s <= 72; ++s) {
    box.setFontSize(s);
    if (box.TextWidth(line) > box.ScaleWidth() || box.TextHeight(line) > box.ScaleHeight()) break;
    size = s;
  }
  EXPECT_EQ(size, 14);
  box.setFontSize(size);
  box.Cls();
  box.Print(line);
  const QImage image = box.Image();
  const QRect ink = testsupport::boundsOf(image, image.rect(), testsupport::isDark);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LT(ink.right(), image.width() - 1) << "cut at the right edge";
  Surface reference([] { return scale::Pixels; });
  reference.setDevicePixelRatio(1);
  reference.resizeTo({201, 61}, Valko);
  reference.Print(line, box.Font(), Musta);
  const QRect low = testsupport::boundsOf(reference.bitmap().image(), QRect(0, 0, 201, 61), testsupport::isDark);
  EXPECT_GE(ink.width(), (low.width() - 1) * r) << "ratio " << r;
}

}  // namespace
}  // namespace platform
