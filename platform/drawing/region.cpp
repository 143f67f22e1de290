/*
 * Builds shapes from edge coordinates through one helper, or from corner points, and leaves the
 * set operations to QRegion. Shapes without area come back as an empty region.
 */
#include "platform/drawing/region.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>

namespace platform {

namespace {

// QRect counts both corner points as inside, hence the minus 1: edges 0 and 10 cover columns 0 to
// 9. Swapped edges are put in order, and equal ones give an empty rectangle.
QRect edges(int left, int top, int right, int bottom) {
  return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
               QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

}  // namespace

Region Region::rectangle(int left, int top, int right, int bottom) {
  return Region(QRegion(edges(left, top, right, bottom)));
}

Region Region::ellipse(int left, int top, int right, int bottom) {
  const QRect r = edges(left, top, right, bottom);
  if (r.isEmpty()) return {};
  return Region(QRegion(r, QRegion::Ellipse));
}

Region Region::roundedRectangle(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  const QRect r = edges(left, top, right, bottom);
  if (r.isEmpty()) return {};
  QPainterPath path;
  // The corner sizes are full ellipse diameters, capped at the rectangle's size, while Qt takes
  // radii: 20 becomes 10.
  path.addRoundedRect(QRectF(r.x(), r.y(), r.width(), r.height()), std::min(cornerWidth, r.width()) / 2.0,
                      std::min(cornerHeight, r.height()) / 2.0);
  return Region(QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill));
}

Region Region::polygon(const QPolygon& corners, Qt::FillRule rule) {
  if (corners.size() < 3) return {};
  return Region(QRegion(corners, rule));
}

Region Region::combine(const Region& a, const Region& b, RegionCombine op) {
  switch (op) {
    case RegionCombine::And: return a.intersected(b);
    case RegionCombine::Or: return a.united(b);
    case RegionCombine::Xor: return a.xored(b);
    case RegionCombine::Diff: return a.subtracted(b);
    case RegionCombine::Copy: return a;
  }
  // Reached only by a value outside the enumeration, which then acts as Copy.
  return a;
}

Region Region::scaled(double sx, double sy) const {
  return Region(QTransform::fromScale(sx, sy).map(region_));
}

}  // namespace platform
