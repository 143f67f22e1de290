/*
 * Measures and prints text, then checks both the position left in the DrawState and the pixels on
 * the bitmap. Expected positions come mostly from the canvas's own textWidth and textHeight,
 * because print and the measuring methods must agree with each other more than with fixed numbers.
 * The pixel checks look at whole areas, since the exact glyph shapes depend on the installed
 * fonts.
 */
#include "platform/drawing/canvas.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace platform {
namespace {

FontSpec arial(double size, bool bold = false) {
  FontSpec f;
  f.name = QStringLiteral("Arial");
  f.size = size;
  f.bold = bold;
  return f;
}

// Text is smoothed: its edges blend into the ground, its stems keep the colour.
bool anyDarkPixel(const Bitmap& b, const QRect& area) {
  // A grey level under 128 counts as dark, so faint smoothed edges of black text on white are
  // passed over.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(b.pixel(x, y)) < 128) return true;
  return false;
}

bool anyPixelOf(const Bitmap& b, const QRect& area, QRgb colour) {
  // The match is exact, so only pixels of the pure colour are found and blended edges are not.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (b.pixel(x, y) == colour) return true;
  return false;
}

TEST(FontSpec, PointsBecomeWholePixels) {
  // Points x dpi / 72: 8.25 x 96 / 72 = 11, 12 x 96 / 72 = 16 and 12 x 120 / 72 = 20.
  EXPECT_EQ(arial(8.25).pixelSize(), 11);
  EXPECT_EQ(arial(12).pixelSize(), 16);
  EXPECT_EQ(arial(12).pixelSize(120), 20);
  EXPECT_EQ(FontSpec::from(TextFont{QStringLiteral("Arial"), 10, true, false}).bold, true);
}

TEST(FontSpec, ArialResolvesToItsMetricTwin) {
  // QFontInfo reports the font that was really chosen, so this needs the Liberation fonts
  // installed.
  EXPECT_EQ(QFontInfo(arial(12).toQFont()).family(), QStringLiteral("Liberation Sans"));
  FontSpec times = arial(12);
  times.name = QStringLiteral("Times New Roman");
  EXPECT_EQ(QFontInfo(times.toQFont()).family(), QStringLiteral("Liberation Serif"));
}

TEST(CanvasPrint, AdvancesCurrentYByTheTextHeight) {
  Bitmap b(200, 100, Qt::white);
  DrawState state;
  state.font = arial(12);
  Canvas canvas(b, state);
  const double height = canvas.textHeight(QStringLiteral("Odota"));
  // The font is 16 pixels high; the loose range leaves room for its ascent and descent.
  EXPECT_GT(height, 12);
  EXPECT_LT(height, 24);
  state.currentX = 10;
  canvas.print(QStringLiteral("Odota"));
  // A finished line returns to 0, not to the 10 where it began.
  EXPECT_DOUBLE_EQ(state.currentX, 0);
  EXPECT_DOUBLE_EQ(state.currentY, height);
  canvas.print(QStringLiteral("a\r\nb"));
  // The \r\n pair counts as one break, so this text adds two lines to the one printed before.
  EXPECT_DOUBLE_EQ(state.currentY, 3 * height);
  EXPECT_DOUBLE_EQ(canvas.textHeight(QStringLiteral("a\r\nb")), 2 * height);
}

TEST(CanvasPrint, OnAPictureOfNoSizeStillMovesCurrentY) {
  Bitmap empty;
  DrawState state;
  state.font = arial(12);
  Canvas canvas(empty, state);
  canvas.print(QStringLiteral("x"));
  EXPECT_DOUBLE_EQ(state.currentY, canvas.textHeight(QStringLiteral("x")));
  // Shapes on an empty picture must return without painting and without giving it a size.
  canvas.line({0, 0}, {5, 5});
  canvas.circle({3, 3}, 2);
  EXPECT_TRUE(empty.isEmpty());
}

TEST(CanvasPrint, WithSemicolonStaysOnTheLineAfterTheText) {
  Bitmap b(200, 100, Qt::white);
  DrawState state;
  state.font = arial(10);
  Canvas canvas(b, state);
  state.currentX = 5;
  canvas.print(QStringLiteral("Hei"), PrintEnd::Stay);
  // Print adds the same whole-pixel advance that textWidth returns, so the two match exactly.
  EXPECT_DOUBLE_EQ(state.currentX, 5 + canvas.textWidth(QStringLiteral("Hei")));
  EXPECT_DOUBLE_EQ(state.currentY, 0);
}

TEST(CanvasPrint, DrawsInTheForeColourWithinTheTextCell) {
  Bitmap b(200, 60, Qt::white);
  DrawState state;
  state.font = arial(14, true);
  state.foreColor = QColor(0, 0, 255);
  state.currentX = 20;
  state.currentY = 10;
  Canvas canvas(b, state);
  const double w = canvas.textWidth(QStringLiteral("HHH")), h = canvas.textHeight(QStringLiteral("HHH"));
  canvas.print(QStringLiteral("HHH"));
  EXPECT_TRUE(anyPixelOf(b, QRect(20, 10, int(w), int(h)), qRgb(0, 0, 255)));
  // Column 19 is left out here, and two columns are skipped on the right below, because a glyph
  // may reach slightly past its advance.
  EXPECT_FALSE(anyPixelOf(b, QRect(0, 0, 19, 60), qRgb(0, 0, 255)));
  EXPECT_FALSE(anyPixelOf(b, QRect(20 + int(w) + 2, 0, 50, 60), qRgb(0, 0, 255)));
}

TEST(CanvasPrint, OpaqueFontFillsTheCellWithBackColour) {
  Bitmap b(100, 40, Qt::white);
  DrawState state;
  state.font = arial(10);
  state.fontTransparent = false;
  state.backColor = QColor(255, 255, 0);
  Canvas canvas(b, state);
  canvas.print(QStringLiteral("x"));
  // The background starts at the current position (0, 0), and a small x leaves that corner of the
  // cell uncovered.
  EXPECT_EQ(b.pixel(0, 0), qRgb(255, 255, 0));
}

TEST(CanvasText, BoldIsWiderAndWidthIsTheWidestLine) {
  Bitmap b(10, 10);
  DrawState normal, bold;
  normal.font = arial(12);
  bold.font = arial(12, true);
  const QString text = QStringLiteral("Kirjoittaminen");
  // Measuring reads only the state's font, so the bitmap's size does not matter.
  EXPECT_GT(Canvas(b, bold).textWidth(text), Canvas(b, normal).textWidth(text));
  Canvas c(b, normal);
  EXPECT_DOUBLE_EQ(c.textWidth(QStringLiteral("ab\nabcdef")), c.textWidth(QStringLiteral("abcdef")));
}

TEST(CanvasText, TextOutCentresOnThePointAndKeepsCurrentXY) {
  Bitmap b(100, 30, Qt::white);
  DrawState state;
  state.font = arial(12);
  Canvas canvas(b, state);
  canvas.textOut({50, 5}, QStringLiteral("II"), Qt::black, true);
  // The text starts at 50 minus half its width, and two narrow letters fit within columns 40 to
  // 59.
  EXPECT_TRUE(anyDarkPixel(b, QRect(40, 0, 20, 30)));
  EXPECT_FALSE(anyDarkPixel(b, QRect(0, 0, 40, 30)));
  EXPECT_FALSE(anyDarkPixel(b, QRect(60, 0, 40, 30)));
  // textOut takes its place and colour as arguments and uses only the font from the state.
  EXPECT_DOUBLE_EQ(state.currentX, 0);
}

}  // namespace
}  // namespace platform
