// Lines, boxes, dots, circles and polygons. Pixels are combined with the
// pen mode one by one, so DrawMode works for every shape; shapes that are
// not plain rows of pixels are first rasterised into a coverage mask.
#include "platform/drawing/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace platform {

namespace {

int toPixel(double v) { return int(std::lround(v)); }

// One pixel of the image's own.
void plotDevice(QImage& image, int x, int y, QRgb pen, int mode) {
  // Clipping happens here for every shape, so plotThinLine can walk off the picture without checks
  // of its own.
  if (!image.valid(x, y)) return;
  // The row is addressed as QRgb values, so the image must hold 32 bits a pixel.
  auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
  line[x] = applyPenMode(mode, pen, line[x]);
}

// Drawing coordinates are the picture's own pixels: on an image of a device
// pixel ratio above 1 one pixel is the block of image pixels it covers.
void plot(QImage& image, int x, int y, QRgb pen, int mode) {
  const qreal ratio = image.devicePixelRatio();
  if (ratio == 1) return plotDevice(image, x, y, pen, mode);
  using drawing_detail::deviceEdge;
  // Each block ends at the edge where the next one begins, so neighbouring pixels neither overlap
  // nor leave a gap, and an inverting mode touches each image pixel once.
  for (int dy = deviceEdge(y, ratio); dy < deviceEdge(y + 1, ratio); ++dy)
    for (int dx = deviceEdge(x, ratio); dx < deviceEdge(x + 1, ratio); ++dx) plotDevice(image, dx, dy, pen, mode);
}

void plotRect(Bitmap& target, QRect area, QRgb pen, int mode) {
  QImage& image = target.image();
  // The blocks of the rectangle's pixels tile the image pixels it covers.
  area = drawing_detail::deviceRect(area & target.rect(), target.devicePixelRatio()) & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) plotDevice(image, x, y, pen, mode);
}

// Rasterises what draw paints (aliased, opaque) and combines those pixels.
void plotCoverage(QImage& image, QRgb pen, int mode, const std::function<void(QPainter&)>& draw) {
  if (image.isNull()) return;
  QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
  // With the same ratio, draw can use drawing coordinates while the mask still matches the image
  // pixel for pixel.
  mask.setDevicePixelRatio(image.devicePixelRatio());
  mask.fill(Qt::transparent);
  {
    // The inner block ends the painter before the mask's rows are read.
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
  }
  for (int y = 0; y < mask.height(); ++y) {
    // Only the mask's alpha counts, so the colour that draw paints with is irrelevant. Parts of
    // one drawing that overlap are still combined with the image once.
    const auto* covered = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < mask.width(); ++x)
      if (qAlpha(covered[x]) != 0) plotDevice(image, x, y, pen, mode);
  }
}

// Bresenham from a up to, not including, b (the system's LineTo rule).
void plotThinLine(QImage& image, QPoint a, QPoint b, QRgb pen, int mode) {
  int x = a.x(), y = a.y();
  const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
  const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
  int error = dx + dy;
  // Equal end points draw nothing, as b itself is never plotted.
  while (x != b.x() || y != b.y()) {
    plot(image, x, y, pen, mode);
    // Both tests must use the error from before either step. From (0, 0) to (4, 2) the error
    // starts at 4 - 2 = 2, and the plotted pixels are (0, 0), (1, 1), (2, 1) and (3, 2).
    const int twice = 2 * error;
    if (twice >= dy) { error += dy; x += sx; }
    if (twice <= dx) { error += dx; y += sy; }
  }
}

QPen solidPen(int width) {
  QPen pen(Qt::black);
  // A QPen of width 0 is cosmetic and ignores scaling, so the width is kept at 1 or more.
  pen.setWidth(std::max(width, 1));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

void Canvas::cls() {
  target_.fill(state_.backColor);
  state_.currentX = 0;
  state_.currentY = 0;
}

void Canvas::line(QPointF from, QPointF to, std::optional<QColor> color) {
  // An invisible pen draws nothing but still moves the current position.
  if (state_.drawStyle == drawstyle::Invisible) {
    state_.currentX = to.x();
    state_.currentY = to.y();
    return;
  }
  const QPoint a(toPixel(from.x()), toPixel(from.y())), b(toPixel(to.x()), toPixel(to.y()));
  const QRgb pen = penColor(color).rgb();
  // Widths of 0 and below count as 1. Wide lines go through the mask and, with round caps, reach
  // past both ends, where a thin line stops before its end.
  if (state_.drawWidth <= 1) {
    plotThinLine(target_.image(), a, b, pen, state_.drawMode);
  } else {
    plotCoverage(target_.image(), pen, state_.drawMode, [&](QPainter& p) {
      p.setPen(solidPen(state_.drawWidth));
      p.drawLine(a, b);
    });
  }
  // The unrounded end is kept: a line to x 4.6 is drawn towards pixel 5 but leaves currentX at
  // 4.6, so rounding does not add up over chained lines.
  state_.currentX = to.x();
  state_.currentY = to.y();
}

void Canvas::box(QPointF corner1, QPointF corner2, std::optional<QColor> color, bool filled) {
  const int x1 = toPixel(corner1.x()), y1 = toPixel(corner1.y());
  const int x2 = toPixel(corner2.x()), y2 = toPixel(corner2.y());
  // A QRect made from two points includes both: (1, 1) and (4, 3) give width 4 and height 3.
  // Sorting lets the corners come in either order.
  const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  const QRgb pen = penColor(color).rgb();
  QImage& image = target_.image();
  const int mode = state_.drawMode;
  if (filled) {
    // A filled box uses the pen colour and looks at neither the draw style nor the fill style.
    plotRect(target_, area, pen, mode);
  } else if (state_.drawStyle == drawstyle::Invisible) {
    if (state_.fillStyle == fillstyle::Solid)
      plotRect(target_, area.adjusted(0, 0, -1, -1), state_.fillColor.rgb(), mode);
  } else {
    const int w = std::max(state_.drawWidth, 1);
    // The fill stays inside the outline, so no pixel is combined with both colours.
    if (state_.fillStyle == fillstyle::Solid)
      plotRect(target_, area.adjusted(w, w, -w, -w), state_.fillColor.rgb(), mode);
    // Each outline pixel once, so that an inverting mode marks it once.
    const QRect inner = area.adjusted(w, w, -w, -w);
    // Clipping only saves visits to pixels off the picture. inner comes from the unclipped area,
    // so a box that runs off the picture gets no false edge along the border.
    const QRect clipped = area & target_.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
      for (int x = clipped.left(); x <= clipped.right(); ++x)
        if (!inner.contains(x, y)) plot(image, x, y, pen, mode);
  }
  state_.currentX = corner2.x();
  state_.currentY = corner2.y();
}

void Canvas::pset(QPointF at, std::optional<QColor> color) {
  const QPoint p(toPixel(at.x()), toPixel(at.y()));
  const QRgb pen = penColor(color).rgb();
  const int w = state_.drawWidth;
  if (w <= 1) {
    plot(target_.image(), p.x(), p.y(), pen, state_.drawMode);
  } else {
    // Integer division puts the odd pixel of an even width to the left and above: at x 5, width 3
    // covers 4 to 6 and width 4 covers 3 to 6.
    plotRect(target_, QRect(p.x() - w / 2, p.y() - w / 2, w, w), pen, state_.drawMode);
  }
  state_.currentX = at.x();
  state_.currentY = at.y();
}

std::int32_t Canvas::point(QPointF at) const { return target_.point(toPixel(at.x()), toPixel(at.y())); }

void Canvas::circle(QPointF centre, double radius, std::optional<QColor> color, double aspect) {
  double rx = radius, ry = radius;
  // The longer axis keeps the radius: radius 10 is 10 wide by 5 high at aspect 0.5, and 5 by 10 at
  // aspect 2. An aspect of 1, 0 or less leaves a circle.
  if (aspect > 0 && aspect < 1) ry = radius * aspect;
  if (aspect > 1) rx = radius / aspect;
  const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
  QImage& image = target_.image();
  // The fill goes first so that a plain copying pen leaves the outline on top.
  if (state_.fillStyle == fillstyle::Solid) {
    plotCoverage(image, state_.fillColor.rgb(), state_.drawMode, [&](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      p.drawEllipse(bounds);
    });
  }
  if (state_.drawStyle != drawstyle::Invisible) {
    plotCoverage(image, penColor(color).rgb(), state_.drawMode, [&](QPainter& p) {
      p.setPen(solidPen(state_.drawWidth));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(bounds);
    });
  }
  state_.currentX = centre.x();
  state_.currentY = centre.y();
}

void Canvas::polygon(const QPolygon& points, const QColor& fillColor, std::optional<QColor> outline,
                     Qt::FillRule rule) {
  // Two points enclose nothing but can still have an outline. The current position stays as it was
  // in either case.
  if (points.size() < 2) return;
  QImage& image = target_.image();
  plotCoverage(image, fillColor.rgb(), state_.drawMode, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(points, rule);
  });
  if (outline) {
    // Each edge leaves out its end, which the next edge plots as its start, so a corner is not
    // plotted by both. The modulo closes the shape, and the outline is one pixel wide whatever
    // drawWidth says.
    for (qsizetype i = 0; i < points.size(); ++i)
      plotThinLine(image, points[i], points[(i + 1) % points.size()], outline->rgb(), state_.drawMode);
  }
}

}  // namespace platform
