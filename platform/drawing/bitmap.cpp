/*
 * Stores a picture as one RGB32 image and converts the picture's own pixels to image pixels
 * through deviceEdge wherever the ratio is not 1. Fills and source-free raster operations clip to
 * the image and write its scan lines directly. A copy between pictures of ratio 1 cuts a patch
 * from the source and combines it with the target; with another ratio on either side it goes
 * through stretchBlt. Resizing builds a new image at the old ratio.
 */
#include "platform/drawing/bitmap.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A picture of `width` x `height` pixels at the ratio, filled.
QImage blankImage(int width, int height, const QColor& fill, double ratio = 1) {
  using drawing_detail::deviceEdge;
  // Negative sizes count as 0. The image side is rounded up: 23 pixels at 1.5 need 34.5, so 35
  // image pixels.
  QImage image(deviceEdge(std::max(width, 0), ratio), deviceEdge(std::max(height, 0), ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(fill.rgb());
  return image;
}

// The picture's pixels that image pixels make up (deviceEdge backwards).
int logicalLength(int devicePixels, double ratio) {
  // Rounds down to undo deviceEdge: 35 image pixels at 1.5 give 23.33, so 23. The small addend
  // keeps a quotient just below a whole number from losing a pixel.
  return ratio == 1 ? devicePixels : int(std::floor(devicePixels / ratio + 1e-6));
}

}  // namespace

Bitmap::Bitmap(int width, int height, const QColor& fill) : image_(blankImage(width, height, fill)) {}

Bitmap::Bitmap(int width, int height, const QColor& fill, double devicePixelRatio)
    : image_(blankImage(width, height, fill, devicePixelRatio)) {}

Bitmap::Bitmap(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {
  image_.setDevicePixelRatio(image.devicePixelRatio());
}

QSize Bitmap::size() const {
  const double ratio = devicePixelRatio();
  return {logicalLength(image_.width(), ratio), logicalLength(image_.height(), ratio)};
}

void Bitmap::setDevicePixelRatio(double ratio) {
  if (ratio <= 0 || ratio == devicePixelRatio()) return;
  if (isEmpty()) {
    image_.setDevicePixelRatio(ratio);
    return;
  }
  // Measured before the ratio changes, because the new image is sized from the picture's own
  // pixels: 23 wide going from ratio 1 to 1.5 becomes 35 image pixels and still reports 23.
  const QSize own = size();
  QImage resampled = image_.scaled(drawing_detail::deviceEdge(own.width(), ratio),
                                   drawing_detail::deviceEdge(own.height(), ratio), Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
  resampled.setDevicePixelRatio(ratio);
  image_ = resampled;
}

QImage Bitmap::copy(const QRect& area) const {
  const double ratio = devicePixelRatio();
  if (ratio == 1) return image_.copy(area);
  // The part's blocks start again at its own first pixel.
  Bitmap part(area.width(), area.height(), Qt::black, ratio);
  // Pixels of the area outside this picture stay black, since a copy leaves the destination alone
  // there.
  part.bitBlt(0, 0, area.width(), area.height(), *this, area.x(), area.y());
  return part.image_;
}

void Bitmap::resize(int width, int height, const QColor& fill) {
  image_ = blankImage(width, height, fill, devicePixelRatio());
}

void Bitmap::resizeKeeping(int width, int height, const QColor& fill) {
  QImage grown = blankImage(width, height, fill, devicePixelRatio());
  if (!image_.isNull()) {
    // Both images carry the same ratio, so the old one lands unscaled and is cut at the new edges.
    // The block ends the painter before grown is taken over.
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
  }
  image_ = grown;
}

void Bitmap::fill(const QColor& color) { image_.fill(color.rgb()); }

void Bitmap::fillRect(const QRect& area, const QColor& color) {
  // Normalizing accepts negative extents, and clipping keeps the scan line pointers within the
  // image. An empty intersection has its bottom above its top, so the loop does not run.
  const QRect clipped = drawing_detail::deviceRect(area.normalized(), devicePixelRatio()) & image_.rect();
  const QRgb rgb = color.rgb();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + clipped.left(), line + clipped.right() + 1, rgb);
  }
}

std::int32_t Bitmap::point(int x, int y) const {
  if (!rect().contains(x, y)) return -1;
  const QRgb rgb = pixel(x, y);
  // Red goes in the low byte and blue in the third, so results are 0 to 0xFFFFFF and cannot be
  // confused with the -1 for outside.
  return std::int32_t(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

// A pixel reads the top left of its block.
QRgb Bitmap::pixel(int x, int y) const {
  if (!rect().contains(x, y)) return 0;
  const double ratio = devicePixelRatio();
  return image_.pixel(std::min(drawing_detail::deviceEdge(x, ratio), image_.width() - 1),
                      std::min(drawing_detail::deviceEdge(y, ratio), image_.height() - 1));
}

void Bitmap::setPixel(int x, int y, const QColor& color) {
  if (devicePixelRatio() != 1) return fillRect(QRect(x, y, 1, 1), color);
  if (image_.valid(x, y)) image_.setPixel(x, y, color.rgb());
}

void Bitmap::bitBlt(int x, int y, int width, int height, const Bitmap& source, int sourceX, int sourceY,
                    std::uint32_t rasterOp) {
  // Must come before the branch to stretchBlt, where a negative extent would mirror instead of
  // drawing nothing.
  if (width <= 0 || height <= 0) return;
  // Blocks of another size, or at other places of the image, are stretched.
  if (devicePixelRatio() != 1 || source.devicePixelRatio() != 1)
    return stretchBlt(QRect(x, y, width, height), source, QRect(sourceX, sourceY, width, height), rasterOp);
  // Only the part that lands on this picture is cut out of the source.
  const QRect onTarget = QRect(x, y, width, height) & image_.rect();
  if (onTarget.isEmpty()) return;
  // The same shift applies to the clipped part: a 2 x 2 copy to (2, 2) of a 3 x 3 target keeps one
  // pixel, and moving it by (0 - 2, 0 - 2) reads source pixel (0, 0).
  const QRect area = onTarget.translated(sourceX - x, sourceY - y);
  // The patch is a separate image, so a copy within one picture has read all its pixels before the
  // first is written.
  const QImage patch = drawing_detail::cutPatch(source.image_, area);
  drawing_detail::combinePatch(image_, onTarget.topLeft(), patch, rasterOp);
}

void Bitmap::patBlt(const QRect& area, std::uint32_t rasterOp, const QColor& pattern) {
  const QRect clipped = drawing_detail::deviceRect(area.normalized(), devicePixelRatio()) & image_.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      line[x] = applyRasterOp(rasterOp, 0, line[x], pattern.rgb());
  }
}

namespace drawing_detail {

// Rounded up, so that an image covers all of the screen pixels its box
// covers, also where a box's size times the ratio is not whole.
int deviceEdge(int v, double ratio) { return ratio == 1 ? v : int(std::ceil(v * ratio - 1e-6)); }

QRect deviceRect(const QRect& area, double ratio) {
  if (ratio == 1) return area;
  // Each far edge is where the next pixel begins, minus one, so neighbouring rectangles neither
  // overlap nor leave a gap. At 1.5, pixel 0 covers image pixels 0 and 1, and pixel 1 covers only
  // 2.
  return QRect(QPoint(deviceEdge(area.left(), ratio), deviceEdge(area.top(), ratio)),
               QPoint(deviceEdge(area.right() + 1, ratio) - 1, deviceEdge(area.bottom() + 1, ratio) - 1));
}

QImage cutPatch(const QImage& source, const QRect& area) {
  QImage patch(area.size(), QImage::Format_ARGB32);
  patch.fill(0);
  // For area (-1, 0, 3, 2) on a 2 x 2 source, columns 0 and 1 go to patch columns 1 and 2, while
  // patch column 0 keeps alpha 0.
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
  // Only bits 16 to 23 are compared; a plain copy then skips the per-pixel raster operation.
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
