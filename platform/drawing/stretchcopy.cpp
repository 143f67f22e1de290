// Stretched and colour-keyed copies: the source area is resampled to the
// destination's size as a patch (only the part that lands on the target),
// then combined like a block copy.
#include "platform/drawing/bitmap.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Larger smooth stretches fall back to nearest pixels rather than build a
// huge intermediate picture.
constexpr qint64 MaxSmoothPixels = 16ll * 1024 * 1024;

struct Stretch {
  QRect area;          // source rectangle, normalised
  int width, height;   // destination size
  bool flipX, flipY;   // mirrored
  QRect visible;       // the destination pixels on the target, relative to its top left
};

// Nearest pixel: destination pixel i takes the source pixel under its
// centre; mirrored stretches count i from the other end.
QImage sampleNearest(const QImage& source, const Stretch& s) {
  QImage patch(s.visible.size(), QImage::Format_ARGB32);
  patch.fill(0);
  const double stepX = double(s.area.width()) / s.width;
  const double stepY = double(s.area.height()) / s.height;
  for (int y = 0; y < patch.height(); ++y) {
    const int dy = s.visible.y() + y;
    const int row = s.flipY ? s.height - 1 - dy : dy;
    const int sy = s.area.y() + int(std::floor((row + 0.5) * stepY));
    if (sy < 0 || sy >= source.height()) continue;
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    auto* to = reinterpret_cast<QRgb*>(patch.scanLine(y));
    for (int x = 0; x < patch.width(); ++x) {
      const int dx = s.visible.x() + x;
      const int column = s.flipX ? s.width - 1 - dx : dx;
      const int sx = s.area.x() + int(std::floor((column + 0.5) * stepX));
      if (sx >= 0 && sx < source.width()) to[x] = from[sx] | 0xFF000000u;
    }
  }
  return patch;
}

QImage sampleSmooth(const QImage& source, const Stretch& s) {
  if (qint64(s.width) * s.height > MaxSmoothPixels) return sampleNearest(source, s);
  QImage whole = drawing_detail::cutPatch(source, s.area)
                     .scaled(s.width, s.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
  if (s.flipX || s.flipY) whole = whole.mirrored(s.flipX, s.flipY);
  return whole.copy(s.visible);
}

// A rectangle with a negative width runs leftwards from its x, as in the
// system's mirroring idiom (x = w - 1, width = -w covers 0..w-1); QRect's
// own normalized() would widen it by two.
QRect signedRect(const QRect& r) {
  QRect out = r;
  if (r.width() < 0) out = QRect(r.x() + r.width() + 1, out.y(), -r.width(), out.height());
  if (r.height() < 0) out = QRect(out.x(), r.y() + r.height() + 1, out.width(), -r.height());
  return out;
}

struct Resampled {
  QImage patch;  // null when nothing lands on the target
  QPoint at;
};

Resampled resample(const QImage& source, const QRect& destination, const QRect& sourceArea, StretchMode mode,
                   const QRect& targetBounds) {
  if (destination.width() == 0 || destination.height() == 0 || sourceArea.width() == 0 ||
      sourceArea.height() == 0)
    return {};
  const QRect dest = signedRect(destination);
  const QRect onTarget = dest & targetBounds;
  if (onTarget.isEmpty()) return {};
  Stretch s;
  s.area = signedRect(sourceArea);
  s.width = dest.width();
  s.height = dest.height();
  // Mirroring: the directions of destination and source differ.
  s.flipX = (destination.width() < 0) != (sourceArea.width() < 0);
  s.flipY = (destination.height() < 0) != (sourceArea.height() < 0);
  s.visible = onTarget.translated(-dest.topLeft());
  QImage patch = mode == StretchMode::Halftone ? sampleSmooth(source, s) : sampleNearest(source, s);
  return {patch, onTarget.topLeft()};
}

}  // namespace

void Bitmap::stretchBlt(const QRect& destination, const Bitmap& source, const QRect& sourceArea,
                        std::uint32_t rasterOp, StretchMode mode) {
  Resampled r = resample(source.image_, destination, sourceArea, mode, image_.rect());
  if (r.patch.isNull()) return;
  drawing_detail::combinePatch(image_, r.at, r.patch, rasterOp);
}

void Bitmap::transparentBlt(const QRect& destination, const Bitmap& source, const QRect& sourceArea,
                            const QColor& key) {
  Resampled r = resample(source.image_, destination, sourceArea, StretchMode::ColorOnColor, image_.rect());
  if (r.patch.isNull()) return;
  const QRgb keyRgb = key.rgb() & 0xFFFFFF;
  for (int y = 0; y < r.patch.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(r.patch.scanLine(y));
    for (int x = 0; x < r.patch.width(); ++x)
      if ((line[x] & 0xFFFFFF) == keyRgb) line[x] = 0;
  }
  drawing_detail::combinePatch(image_, r.at, r.patch, rop::SrcCopy);
}

}  // namespace platform
