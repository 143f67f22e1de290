#pragma once
// Window shapes: regions built from rectangles, ellipses, rounded
// rectangles and polygons and combined, in pixels of the window they will
// shape. Rectangles are given as the system gives them, left, top, right,
// bottom with the right and bottom edges outside.
#include <QPolygon>
#include <QRect>
#include <QRegion>

namespace platform {

enum class RegionCombine { And, Or, Xor, Diff, Copy };

class Region {
public:
  Region() = default;  // empty
  explicit Region(const QRegion& region) : region_(region) {}

  static Region rectangle(int left, int top, int right, int bottom);
  static Region ellipse(int left, int top, int right, int bottom);
  // Corners rounded by ellipses of cornerWidth x cornerHeight.
  static Region roundedRectangle(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  // Fewer than three corners cover nothing.
  static Region polygon(const QPolygon& corners, Qt::FillRule rule = Qt::WindingFill);

  // CombineRgn: a op b (Copy gives a).
  static Region combine(const Region& a, const Region& b, RegionCombine op);
  Region united(const Region& other) const { return Region(region_.united(other.region_)); }
  Region intersected(const Region& other) const { return Region(region_.intersected(other.region_)); }
  Region subtracted(const Region& other) const { return Region(region_.subtracted(other.region_)); }
  Region xored(const Region& other) const { return Region(region_.xored(other.region_)); }
  Region translated(int dx, int dy) const { return Region(region_.translated(dx, dy)); }
  // Every covered rectangle scaled from the origin.
  Region scaled(double sx, double sy) const;

  bool isEmpty() const { return region_.isEmpty(); }
  bool contains(int x, int y) const { return region_.contains(QPoint(x, y)); }
  QRect bounds() const { return region_.boundingRect(); }
  const QRegion& qregion() const { return region_; }
  bool operator==(const Region& other) const { return region_ == other.region_; }

private:
  QRegion region_;
};

}  // namespace platform
