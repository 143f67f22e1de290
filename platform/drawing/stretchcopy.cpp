// Stretched and colour-keyed copies: the source area is resampled to the
// destination's size as a patch (only the part that lands on the target),
// then combined like a block copy. Between pictures whose pixels are blocks
// of image pixels (bitmap.h) a copy of the same size maps block to block,
// keeping the image pixels inside each block; a stretch to another size
// samples the image pixels.
#include "platform/drawing/bitmap.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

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

// A signed rectangle of a picture's pixels as the signed rectangle of the
// image pixels they cover, running the same way.
QRect signedDeviceRect(const QRect& r, double ratio) {
  if (ratio == 1) return r;
  using drawing_detail::deviceEdge;
  const auto span = [ratio](int start, int length, int& deviceStart, int& deviceLength) {
    if (length >= 0) {
      deviceStart = deviceEdge(start, ratio);
      deviceLength = deviceEdge(start + length, ratio) - deviceStart;
    } else {
      // Columns start + length + 1 .. start, counted from the right.
      const int end = deviceEdge(start + 1, ratio);
      deviceStart = end - 1;
      deviceLength = -(end - deviceEdge(start + length + 1, ratio));
    }
  };
  int x, w, y, h;
  span(r.x(), r.width(), x, w);
  span(r.y(), r.height(), y, h);
  return QRect(x, y, w, h);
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

// Between pictures of one ratio, the shift of whole image pixels that moves
// the block of every destination pixel in [first, last] onto the block of
// its source pixel, so that the copy keeps every image pixel (the text drawn
// in them) and reads back as one pixel per pixel. None where the blocks do
// not meet (at 150 % a move by an odd number of pixels: blocks of 2 and 1
// image pixels change places).
std::optional<int> wholeShift(int move, double ratio, int first, int last) {
  using drawing_detail::deviceEdge;
  const int shift = deviceEdge(first, ratio) - deviceEdge(first - move, ratio);
  for (int p = first; p <= last + 1; ++p)
    if (deviceEdge(p, ratio) - shift != deviceEdge(p - move, ratio)) return std::nullopt;
  return shift;
}

// The source image pixel that each destination image pixel in [from, to)
// takes along one axis, -1 for none: destination pixel p shows source pixel
// q. Where a whole shift moves blocks onto blocks (wholeShift) the image
// pixels are copied one for one; otherwise the image pixels keep their
// places inside the blocks, scaled where the blocks differ in size, reversed
// where the copy mirrors, and each pixel still shows only its source pixel.
std::vector<int> blockMap(int destStart, int length, double destRatio, int sourceStart, double sourceRatio,
                          int sourcePixels, int sourceImagePixels, bool flip, int from, int to) {
  using drawing_detail::deviceEdge;
  std::vector<int> map(std::size_t(std::max(to - from, 0)), -1);
  const auto pixelAt = [destRatio](int at) {
    int p = int(std::floor(at / destRatio + 1e-9));
    while (deviceEdge(p + 1, destRatio) <= at) ++p;
    while (deviceEdge(p, destRatio) > at) --p;
    return p;
  };
  std::optional<int> shift;
  if (!flip && destRatio == sourceRatio && from < to)
    shift = wholeShift(destStart - sourceStart, destRatio, pixelAt(from), pixelAt(to - 1));
  for (int at = from; at < to; ++at) {
    const int p = pixelAt(at);
    const int k = p - destStart;
    if (k < 0 || k >= length) continue;
    const int q = sourceStart + (flip ? length - 1 - k : k);
    if (q < 0 || q >= sourcePixels) continue;
    int image;
    if (shift) {
      image = at - *shift;
    } else {
      const int destFirst = deviceEdge(p, destRatio), destBlock = deviceEdge(p + 1, destRatio) - destFirst;
      const int sourceFirst = deviceEdge(q, sourceRatio);
      const int sourceBlock = deviceEdge(q + 1, sourceRatio) - sourceFirst;
      int inside = (at - destFirst) * sourceBlock / destBlock;
      if (flip) inside = sourceBlock - 1 - inside;
      image = sourceFirst + inside;
    }
    if (image >= 0 && image < sourceImagePixels) map[std::size_t(at - from)] = image;
  }
  return map;
}

// A copy of the same size between pictures of any ratios, block to block.
Resampled resampleBlocks(const Bitmap& source, const QRect& destination, const QRect& sourceArea, double destRatio,
                         const QRect& targetBounds) {
  if (destination.width() == 0 || destination.height() == 0) return {};
  const QRect dest = signedRect(destination), area = signedRect(sourceArea);
  const QRect onTarget = signedDeviceRect(dest, destRatio) & targetBounds;
  if (onTarget.isEmpty()) return {};
  const bool flipX = (destination.width() < 0) != (sourceArea.width() < 0);
  const bool flipY = (destination.height() < 0) != (sourceArea.height() < 0);
  const QImage& image = source.image();
  const double ratio = source.devicePixelRatio();
  const std::vector<int> columns = blockMap(dest.x(), dest.width(), destRatio, area.x(), ratio, source.width(),
                                            image.width(), flipX, onTarget.left(), onTarget.right() + 1);
  const std::vector<int> rows = blockMap(dest.y(), dest.height(), destRatio, area.y(), ratio, source.height(),
                                         image.height(), flipY, onTarget.top(), onTarget.bottom() + 1);
  QImage patch(onTarget.size(), QImage::Format_ARGB32);
  patch.fill(0);
  for (int y = 0; y < patch.height(); ++y) {
    if (rows[std::size_t(y)] < 0) continue;
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(rows[std::size_t(y)]));
    auto* to = reinterpret_cast<QRgb*>(patch.scanLine(y));
    for (int x = 0; x < patch.width(); ++x)
      if (columns[std::size_t(x)] >= 0) to[x] = from[columns[std::size_t(x)]] | 0xFF000000u;
  }
  return {patch, onTarget.topLeft()};
}

// Either way of resampling, as the pictures and sizes call for.
Resampled resampleFor(const Bitmap& target, const QRect& destination, const Bitmap& source, const QRect& sourceArea,
                      StretchMode mode) {
  const double ratio = target.devicePixelRatio();
  const bool sameSize = std::abs(destination.width()) == std::abs(sourceArea.width()) &&
                        std::abs(destination.height()) == std::abs(sourceArea.height());
  if (sameSize && (ratio != 1 || source.devicePixelRatio() != 1))
    return resampleBlocks(source, destination, sourceArea, ratio, target.image().rect());
  return resample(source.image(), signedDeviceRect(destination, ratio),
                  signedDeviceRect(sourceArea, source.devicePixelRatio()), mode, target.image().rect());
}

}  // namespace

void Bitmap::stretchBlt(const QRect& destination, const Bitmap& source, const QRect& sourceArea,
                        std::uint32_t rasterOp, StretchMode mode) {
  Resampled r = resampleFor(*this, destination, source, sourceArea, mode);
  if (r.patch.isNull()) return;
  drawing_detail::combinePatch(image_, r.at, r.patch, rasterOp);
}

void Bitmap::transparentBlt(const QRect& destination, const Bitmap& source, const QRect& sourceArea,
                            const QColor& key) {
  Resampled r = resampleFor(*this, destination, source, sourceArea, StretchMode::ColorOnColor);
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
