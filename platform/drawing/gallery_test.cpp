// One picture of every drawing operation side by side (drawing.png in the
// gallery), and what each cell of it must show: the colours that the raster
// operations give, the edges of stretched copies, the colour key, lines,
// boxes, fills, text, the NOT-XOR pen, a stretched vector picture, regions
// and a bitmap file read back.
#include "platform/drawing/canvas.h"
#include "platform/drawing/picturedecode.h"
#include "platform/drawing/region.h"
#include "platform/drawing/svgpicture.h"

#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int Cell = 150;

// A small test card: four coloured quarters and a diagonal.
Bitmap testCard() {
  Bitmap card(16, 16, Qt::white);
  card.fillRect(QRect(0, 0, 8, 8), QColor(220, 40, 40));
  card.fillRect(QRect(8, 0, 8, 8), QColor(40, 160, 40));
  card.fillRect(QRect(0, 8, 8, 8), QColor(40, 40, 220));
  DrawState s;
  Canvas(card, s).line({0, 0}, {16, 16}, Qt::black);
  return card;
}

void caption(Bitmap& b, QPoint cell, const QString& text) {
  DrawState s;
  s.font.name = QStringLiteral("Arial");
  s.font.size = 8;
  Canvas(b, s).textOut(QPointF(cell.x() + 4, cell.y() + Cell - 16), text, Qt::black);
}

QPoint cellAt(int column, int row) { return QPoint(column * Cell, row * Cell); }

const QColor Ground(235, 235, 235), Stripe(250, 200, 0);

using testsupport::countPixels;
using testsupport::isDark;
using testsupport::nearColour;

TEST(Gallery, EveryOperationShowsInItsCell) {
  Bitmap g(4 * Cell, 3 * Cell, Ground);
  const Bitmap card = testCard();

  // Raster operations of a card over a striped ground.
  {
    const QPoint c = cellAt(0, 0);
    const std::uint32_t ops[] = {rop::SrcCopy, rop::SrcPaint, rop::SrcAnd, rop::SrcInvert, rop::NotSrcCopy,
                                 rop::SrcNotXor};
    for (int i = 0; i < 6; ++i) {
      const QRect r(c.x() + 8 + (i % 3) * 46, c.y() + 8 + (i / 3) * 56, 40, 40);
      for (int s = 0; s < 40; s += 8) g.fillRect(QRect(r.x(), r.y() + s, 40, 4), Stripe);
      g.stretchBlt(r, card, card.rect(), ops[i]);
    }
    caption(g, c, QStringLiteral("raster operations"));
  }
  // Stretching: nearest pixel, smooth, mirrored.
  {
    const QPoint c = cellAt(1, 0);
    g.stretchBlt(QRect(c.x() + 4, c.y() + 8, 64, 64), card, card.rect());
    g.stretchBlt(QRect(c.x() + 76, c.y() + 8, 64, 64), card, card.rect(), rop::SrcCopy, StretchMode::Halftone);
    g.stretchBlt(QRect(c.x() + 4 + 63, c.y() + 78, -64, 50), card, card.rect());
    caption(g, c, QStringLiteral("nearest, smooth, mirror"));
  }
  // Colour-keyed copy: white of the card is the key.
  {
    const QPoint c = cellAt(2, 0);
    DrawState s;
    s.fillStyle = fillstyle::Solid;
    s.fillColor = QColor(120, 200, 255);
    Canvas(g, s).circle(QPointF(c.x() + 75, c.y() + 65), 50, QColor(0, 0, 0));
    g.transparentBlt(QRect(c.x() + 35, c.y() + 25, 80, 80), card, card.rect(), Qt::white);
    caption(g, c, QStringLiteral("transparent copy"));
  }
  // Lines and boxes.
  {
    const QPoint c = cellAt(3, 0);
    DrawState s;
    Canvas canvas(g, s);
    for (int i = 0; i < 8; ++i) canvas.line(QPointF(c.x() + 10, c.y() + 10), QPointF(c.x() + 10 + i * 18, c.y() + 120), QColor(i * 30, 0, 200));
    canvas.box(QPointF(c.x() + 60, c.y() + 10), QPointF(c.x() + 140, c.y() + 40), QColor(200, 0, 0));
    canvas.box(QPointF(c.x() + 70, c.y() + 50), QPointF(c.x() + 140, c.y() + 70), QColor(0, 150, 0), true);
    s.drawWidth = 4;
    canvas.line(QPointF(c.x() + 60, c.y() + 100), QPointF(c.x() + 140, c.y() + 85), QColor(0, 0, 0));
    caption(g, c, QStringLiteral("Line, B, BF, width 4"));
  }
  // Polygon and circles.
  {
    const QPoint c = cellAt(0, 1);
    DrawState s;
    Canvas canvas(g, s);
    const QPolygon star({QPoint(c.x() + 75, c.y() + 5), QPoint(c.x() + 118, c.y() + 125), QPoint(c.x() + 5, c.y() + 50),
                         QPoint(c.x() + 145, c.y() + 50), QPoint(c.x() + 32, c.y() + 125)});
    canvas.polygon(star, QColor(255, 160, 0), QColor(0, 0, 0), Qt::WindingFill);
    canvas.circle(QPointF(c.x() + 75, c.y() + 70), 20, QColor(0, 0, 200), 0.5);
    caption(g, c, QStringLiteral("polygon, circle"));
  }
  // Text: Print in several fonts.
  {
    const QPoint c = cellAt(1, 1);
    DrawState s;
    s.currentX = c.x() + 4;
    s.currentY = c.y() + 4;
    Canvas canvas(g, s);
    struct Style {
      const char* name;
      double size;
      bool bold, italic, underline;
    };
    const Style styles[] = {{"Arial", 10, false, false, false}, {"Arial", 12, true, false, false},
                            {"Arial", 12, false, true, false},   {"Times New Roman", 14, false, false, true},
                            {"MS Sans Serif", 8.25, false, false, false}};
    for (const Style& st : styles) {
      s.font.name = QString::fromUtf8(st.name);
      s.font.size = st.size;
      s.font.bold = st.bold;
      s.font.italic = st.italic;
      s.font.underline = st.underline;
      s.currentX = c.x() + 4;
      canvas.print(QStringLiteral("Hyvää päivää"));
    }
    caption(g, c, QStringLiteral("Print in five fonts"));
  }
  // The NOT-XOR progress bar over printed text.
  {
    const QPoint c = cellAt(2, 1);
    Bitmap bar(140, 30, Qt::white);
    DrawState s;
    s.font.name = QStringLiteral("Arial");
    s.font.size = 11;
    s.foreColor = QColor(0, 0, 255);
    Canvas canvas(bar, s);
    const QString text = QStringLiteral("Odota hetkinen ...");
    s.currentX = (140 - canvas.textWidth(text)) / 2;
    s.currentY = (30 - canvas.textHeight(text)) / 2;
    canvas.print(text);
    s.drawMode = penmode::NotXorPen;
    canvas.box({0, 0}, {80, 29}, QColor(0, 0, 255), true);
    g.bitBlt(c.x() + 5, c.y() + 40, 140, 30, bar, 0, 0);
    caption(g, c, QStringLiteral("NOT-XOR bar"));
  }
  // A vector picture stretched into a wide rectangle.
  {
    const QPoint c = cellAt(3, 1);
    const QByteArray svg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
        "<circle cx='50' cy='50' r='45' fill='#ffd000' stroke='#000' stroke-width='3'/>"
        "<circle cx='35' cy='40' r='6'/><circle cx='65' cy='40' r='6'/>"
        "<path d='M30 62 Q50 85 70 62' fill='none' stroke='#000' stroke-width='4'/></svg>");
    renderSvg(g, svg, QRectF(c.x() + 5, c.y() + 20, 140, 70));
    caption(g, c, QStringLiteral("SVG into 140 x 70"));
  }
  // Regions: a ring (difference) and rounded rectangle, shown by filling.
  {
    const QPoint c = cellAt(0, 2);
    const Region ring = Region::combine(Region::ellipse(10, 5, 140, 125), Region::ellipse(45, 35, 105, 95),
                                        RegionCombine::Diff);
    const Region rounded = Region::roundedRectangle(55, 50, 95, 80, 12, 12);
    const Region shape = ring.united(rounded).translated(c.x(), c.y());
    for (const QRect& r : shape.qregion()) g.fillRect(r, QColor(150, 0, 150));
    caption(g, c, QStringLiteral("regions"));
  }
  // A bitmap file written and read back.
  {
    const QPoint c = cellAt(1, 2);
    const auto fromBmp = decodeBitmapFile(encodeBmp(card));
    ASSERT_TRUE(fromBmp);
    g.stretchBlt(QRect(c.x() + 8, c.y() + 20, 60, 60), *fromBmp, fromBmp->rect());
    caption(g, c, QStringLiteral("decoded BMP"));
  }

  const QImage picture = g.image();
  testsupport::toGallery(picture, QStringLiteral("drawing.png"));

  // A sampled pixel of each cell, by what its operation must give there.
  struct Sample {
    QPoint cell;
    QPoint at;
    QColor colour;
    const char* what;
  };
  // The card's green quarter (40, 160, 40) over a yellow stripe
  // (250, 200, 0), bit by bit, in each raster-operation square.
  const auto op = [](int i) { return QPoint(8 + (i % 3) * 46 + 30, 8 + (i / 3) * 56 + 1); };
  const Sample samples[] = {
      {{0, 0}, op(0), {40, 160, 40}, "SrcCopy: the source"},
      {{0, 0}, op(1), {250, 232, 40}, "SrcPaint: source OR ground"},
      {{0, 0}, op(2), {40, 128, 0}, "SrcAnd: source AND ground"},
      {{0, 0}, op(3), {210, 104, 40}, "SrcInvert: source XOR ground"},
      {{0, 0}, op(4), {215, 95, 215}, "NotSrcCopy: the source inverted"},
      {{0, 0}, op(5), {45, 151, 215}, "SrcNotXor: NOT (source XOR ground)"},
      {{0, 0}, op(3) + QPoint(0, 4), {40 ^ 235, 160 ^ 235, 40 ^ 235}, "SrcInvert over the grey ground"},
      // Four times the card: its red and green quarters meet at x 4 + 32.
      {{1, 0}, {35, 20}, {220, 40, 40}, "nearest pixel: red up to the middle"},
      {{1, 0}, {36, 20}, {40, 160, 40}, "nearest pixel: green from the middle on"},
      {{1, 0}, {8, 83}, {40, 160, 40}, "mirrored: the green quarter on the left"},
      {{1, 0}, {60, 88}, {220, 40, 40}, "mirrored: the red quarter on the right"},
      // The card's white is the key: the circle shows through it.
      {{2, 0}, {100, 70}, {120, 200, 255}, "transparent copy: the circle through the white quarter"},
      {{2, 0}, {45, 55}, {220, 40, 40}, "transparent copy: the red quarter covers the circle"},
      {{2, 0}, {75, 112}, {120, 200, 255}, "the filled circle below the card"},
      {{3, 0}, {100, 10}, {200, 0, 0}, "B: the top edge"},
      {{3, 0}, {100, 25}, Ground, "B: not filled"},
      {{3, 0}, {105, 60}, {0, 150, 0}, "BF: filled"},
      // Winding fill: the star's middle pentagon is inside too.
      {{0, 1}, {75, 70}, {255, 160, 0}, "polygon: the middle of the star"},
      {{0, 1}, {75, 20}, {255, 160, 0}, "polygon: the top point of the star"},
      {{0, 1}, {20, 120}, Ground, "polygon: between the star's points"},
      // The NOT-XOR pen inverts what lies under it: white becomes blue.
      {{2, 1}, {10, 42}, {0, 0, 255}, "NOT-XOR bar over white"},
      {{2, 1}, {140, 42}, {255, 255, 255}, "beside the bar: the white picture"},
      // The face is stretched to the whole 140 x 70: its left edge lies near
      // x 12, where a face kept round would not reach.
      {{3, 1}, {75, 55}, {255, 208, 0}, "SVG: the face's middle"},
      {{3, 1}, {19, 55}, {255, 208, 0}, "SVG: stretched across"},
      {{3, 1}, {75, 21}, Ground, "SVG: above the face"},
      {{0, 2}, {20, 65}, {150, 0, 150}, "region: the ring"},
      {{0, 2}, {60, 45}, Ground, "region: the hole of the ring"},
      {{0, 2}, {75, 65}, {150, 0, 150}, "region: the rounded rectangle in the hole"},
      {{1, 2}, {13, 35}, {220, 40, 40}, "decoded BMP: red quarter"},
      {{1, 2}, {58, 30}, {40, 160, 40}, "decoded BMP: green quarter"},
      {{1, 2}, {18, 70}, {40, 40, 220}, "decoded BMP: blue quarter"},
      {{1, 2}, {53, 75}, {255, 255, 255}, "decoded BMP: white quarter"},
  };
  for (const Sample& s : samples) {
    const QPoint p = cellAt(s.cell.x(), s.cell.y()) + s.at;
    EXPECT_EQ(QColor(g.pixel(p.x(), p.y())).name(), s.colour.name()) << s.what << " at " << p.x() << ", " << p.y();
  }

  // The line of width 4 crosses x 100 four pixels high.
  {
    const QPoint c = cellAt(3, 0);
    EXPECT_EQ(countPixels(picture, QRect(c.x() + 100, c.y() + 80, 1, 20), nearColour(Qt::black)), 4);
  }
  // Smooth stretching mixes the two colours where the quarters meet.
  {
    const QPoint p = cellAt(1, 0) + QPoint(76 + 32, 20);
    const QColor mixed(g.pixel(p.x(), p.y()));
    EXPECT_NE(mixed, QColor(220, 40, 40));
    EXPECT_NE(mixed, QColor(40, 160, 40));
  }
  // Print: five lines one under the other, each with its own text.
  {
    const QPoint c = cellAt(1, 1);
    EXPECT_GE(testsupport::runsOf(picture, QRect(c.x() + 4, c.y() + 4, Cell - 8, Cell - 24), Qt::Vertical, isDark), 5);
  }
  // The bar shows its text white where it covers it, and blue beside it.
  {
    const QPoint c = cellAt(2, 1);
    EXPECT_GT(countPixels(picture, QRect(c.x() + 5, c.y() + 40, 80, 30), nearColour(Qt::white)), 10);
    EXPECT_GT(countPixels(picture, QRect(c.x() + 5 + 81, c.y() + 40, 59, 30), nearColour(QColor(0, 0, 255))), 10);
  }
  // Every cell's caption is written along its bottom.
  for (int cell = 0; cell < 10; ++cell) {
    const QPoint c = cellAt(cell % 4, cell / 4);
    EXPECT_GT(countPixels(picture, QRect(c.x() + 4, c.y() + Cell - 16, 60, 14), isDark), 20) << "caption of cell " << cell;
  }
}

}  // namespace
}  // namespace platform
