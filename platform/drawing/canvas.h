#pragma once
// The runtime's drawing methods on a picture (a picture box's Line, Circle,
// PSet, Print, Cls ...), in pixels, with the drawing properties that the
// control keeps between calls. The control owns a Bitmap and a DrawState;
// a Canvas is a short-lived view that draws through both.
#include "platform/drawing/bitmap.h"
#include "platform/drawing/fontspec.h"
#include "platform/drawing/rasterop.h"

#include <QColor>
#include <QPointF>
#include <QPolygon>
#include <QRectF>
#include <QString>
#include <optional>

namespace platform {

namespace fillstyle {
constexpr int Solid = 0, Transparent = 1;
}  // namespace fillstyle

// DrawStyle: the dashed styles are drawn solid (nothing here uses them).
namespace drawstyle {
constexpr int Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5, InsideSolid = 6;
}  // namespace drawstyle

struct DrawState {
  QColor foreColor = Qt::black;
  QColor backColor = Qt::white;
  QColor fillColor = Qt::black;
  int fillStyle = fillstyle::Transparent;
  int drawMode = penmode::CopyPen;  // DrawMode, pens and fills of shapes only
  int drawWidth = 1;
  int drawStyle = drawstyle::Solid;  // Invisible: shapes without their outline
  FontSpec font;
  bool fontTransparent = true;  // false: Print fills the text cell with backColor
  double currentX = 0;          // pixels
  double currentY = 0;
};

enum class PrintEnd {
  NewLine,  // Print "text": CurrentX back to 0, CurrentY below the text
  Stay,     // Print "text";  CurrentX after the text, CurrentY on its line
};

class Canvas {
public:
  Canvas(Bitmap& target, DrawState& state) : target_(target), state_(state) {}

  // Cls: fills with BackColor, CurrentX and CurrentY back to 0.
  void cls();

  // Line (x1, y1)-(x2, y2), colour: from the first point up to, not
  // including, the last one, in the pen mode; CurrentX/Y move to (x2, y2).
  // No colour given: ForeColor.
  void line(QPointF from, QPointF to, std::optional<QColor> color = {});
  // Line ..., B: the rectangle with both corners inside it. Filled (BF):
  // all of it in the line's colour; B alone: outline, inside painted with
  // FillColor when FillStyle is solid. With an invisible DrawStyle only the
  // fill is drawn, up to but not including the far row and column, as the
  // system fills a rectangle that has no pen.
  void box(QPointF corner1, QPointF corner2, std::optional<QColor> color = {}, bool filled = false);
  // PSet: one dot of DrawWidth; CurrentX/Y move there.
  void pset(QPointF at, std::optional<QColor> color = {});
  // Point: the &H00BBGGRR value, -1 outside the picture.
  std::int32_t point(QPointF at) const;
  // Circle (x, y), radius, colour, , , aspect: aspect below 1 flattens (the
  // radius is the horizontal one), above 1 narrows (the radius is vertical).
  // Filled with FillColor when FillStyle is solid; CurrentX/Y move to the centre.
  void circle(QPointF centre, double radius, std::optional<QColor> color = {}, double aspect = 1.0);
  // A polygon filled with fillColor, outlined with outline when given.
  void polygon(const QPolygon& points, const QColor& fillColor, std::optional<QColor> outline = {},
               Qt::FillRule rule = Qt::OddEvenFill);

  // Print at CurrentX/CurrentY (the top left of the first line) in
  // ForeColor and the font. Line breaks (CR LF, LF or CR) start the next
  // line at x 0.
  void print(const QString& text, PrintEnd end = PrintEnd::NewLine);
  // TextOut-style output with the top left (or, centred, the top middle) at
  // the point, in the state's font, background untouched; CurrentX/Y stay.
  void textOut(QPointF at, const QString& text, const QColor& color, bool centred = false);
  // TextWidth: the widest line; TextHeight: lines x line height (pixels).
  double textWidth(const QString& text) const;
  double textHeight(const QString& text) const;

private:
  QColor penColor(const std::optional<QColor>& color) const { return color.value_or(state_.foreColor); }
  Bitmap& target_;
  DrawState& state_;
};

}  // namespace platform
