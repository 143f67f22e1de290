#include "platform/drawing/bitmap.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {

QImage blankImage(int width, int height, const QColor& fill) {
  QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image.fill(fill.rgb());
  return image;
}

}  // namespace

Bitmap::Bitmap(int width, int height, const QColor& fill) : image_(blankImage(width, height, fill)) {}

Bitmap::Bitmap(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

void Bitmap::resize(int width, int height, const QColor& fill) {
  const qreal ratio = image_.devicePixelRatio();
  image_ = blankImage(width, height, fill);
  image_.setDevicePixelRatio(ratio);
}

void Bitmap::resizeKeeping(int width, int height, const QColor& fill) {
  QImage grown = blankImage(width, height, fill);
  grown.setDevicePixelRatio(image_.devicePixelRatio());
  if (!image_.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
  }
  image_ = grown;
}

void Bitmap::fill(const QColor& color) { image_.fill(color.rgb()); }

void Bitmap::fillRect(const QRect& area, const QColor& color) {
  const QRect clipped = area.normalized() & image_.rect();
  const QRgb rgb = color.rgb();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + clipped.left(), line + clipped.right() + 1, rgb);
  }
}

std::int32_t Bitmap::point(int x, int y) const {
  if (!image_.valid(x, y)) return -1;
  const QRgb rgb = image_.pixel(x, y);
  return std::int32_t(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

QRgb Bitmap::pixel(int x, int y) const { return image_.valid(x, y) ? image_.pixel(x, y) : 0; }

void Bitmap::setPixel(int x, int y, const QColor& color) {
  if (image_.valid(x, y)) image_.setPixel(x, y, color.rgb());
}

void Bitmap::bitBlt(int x, int y, int width, int height, const Bitmap& source, int sourceX, int sourceY,
                    std::uint32_t rasterOp) {
  if (width <= 0 || height <= 0) return;
  // Only the part that lands on this picture is cut out of the source.
  const QRect onTarget = QRect(x, y, width, height) & image_.rect();
  if (onTarget.isEmpty()) return;
  const QRect area = onTarget.translated(sourceX - x, sourceY - y);
  const QImage patch = drawing_detail::cutPatch(source.image_, area);
  drawing_detail::combinePatch(image_, onTarget.topLeft(), patch, rasterOp);
}

void Bitmap::patBlt(const QRect& area, std::uint32_t rasterOp, const QColor& pattern) {
  const QRect clipped = area.normalized() & image_.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      line[x] = applyRasterOp(rasterOp, 0, line[x], pattern.rgb());
  }
}

namespace drawing_detail {

QImage cutPatch(const QImage& source, const QRect& area) {
  QImage patch(area.size(), QImage::Format_ARGB32);
  patch.fill(0);
  const QRect inside = area & source.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(patch.scanLine(y - area.top()));
    for (int x = inside.left(); x <= inside.right(); ++x) to[x - area.left()] = from[x] | 0xFF000000u;
  }
  return patch;
}

void combinePatch(QImage& target, QPoint at, const QImage& patch, std::uint32_t rasterOp, QRgb pattern) {
  const QRect area = QRect(at, patch.size()) & target.rect();
  const bool plainCopy = (rasterOp & 0x00FF0000) == (rop::SrcCopy & 0x00FF0000);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(patch.constScanLine(y - at.y()));
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb s = from[x - at.x()];
      if (qAlpha(s) == 0) continue;
      to[x] = plainCopy ? (s | 0xFF000000u) : applyRasterOp(rasterOp, s, to[x], pattern);
    }
  }
}

}  // namespace drawing_detail

}  // namespace platform
