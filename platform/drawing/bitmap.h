#pragma once
// An off-screen 32-bit picture: what a picture box's persistent image, an
// image control's picture and a memory picture all draw into. Works in
// pixels; block copies combine colours with the ternary raster operations
// (rasterop.h). Copies are clipped to both pictures: a source pixel outside
// the source leaves the destination pixel as it was.
//
// A picture may hold more pixels than its size says: with a device pixel
// ratio above 1 (a persistent image at the screen's resolution, 1.5 at
// 150 %) each of its pixels is the block of image pixels it covers. Sizes,
// places, Point and copies stay in its own pixels: a copy of one size shows
// each source pixel in its destination pixel, copying the image pixels one
// for one where the blocks meet (one ratio, and at 150 % a move by an even
// number of pixels) and block by block elsewhere; a stretch to another size
// samples the image pixels.
#include "platform/drawing/rasterop.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace platform {

enum class StretchMode {
  ColorOnColor,  // nearest pixel, as COLORONCOLOR
  Halftone,      // smooth averaging, as HALFTONE
};

class Bitmap {
public:
  Bitmap() = default;  // 0 x 0
  Bitmap(int width, int height, const QColor& fill = Qt::black);
  Bitmap(int width, int height, const QColor& fill, double devicePixelRatio);
  // Any format, kept as 32-bit RGB with the image's device pixel ratio.
  explicit Bitmap(const QImage& image);

  int width() const { return size().width(); }
  int height() const { return size().height(); }
  QSize size() const;
  QRect rect() const { return QRect(QPoint(), size()); }
  bool isEmpty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }
  // Image pixels per pixel (1 for a decoded picture or a memory picture).
  double devicePixelRatio() const { return image_.devicePixelRatio(); }
  // A new ratio; what the picture shows is stretched to it (nearest pixel).
  // A picture of no size takes none.
  void setDevicePixelRatio(double ratio);
  // Format_RGB32, with the ratio. A QPainter on image() draws in the
  // picture's own pixels at the image's resolution.
  const QImage& image() const { return image_; }
  QImage& image() { return image_; }
  // The area as a picture of its own, with the same ratio.
  QImage copy(const QRect& area) const;

  // Resizing keeps the ratio.
  // New size, content lost and filled (a memory picture's EraseToSize).
  void resize(int width, int height, const QColor& fill = Qt::black);
  // New size keeping what fits at the top left, the rest filled (a
  // persistent image whose box grows).
  void resizeKeeping(int width, int height, const QColor& fill);
  void fill(const QColor& color);
  void fillRect(const QRect& area, const QColor& color);

  // Point: the &H00BBGGRR value, -1 outside the picture.
  std::int32_t point(int x, int y) const;
  QRgb pixel(int x, int y) const;  // 0 outside
  void setPixel(int x, int y, const QColor& color);

  // BitBlt: width x height pixels from (sourceX, sourceY) of source onto
  // (x, y). The source may be this picture itself (overlaps are safe).
  void bitBlt(int x, int y, int width, int height, const Bitmap& source, int sourceX, int sourceY,
              std::uint32_t rasterOp = rop::SrcCopy);
  // Raster operations that take no source (DSTINVERT, BLACKNESS, PATCOPY...)
  // over an area; pattern is the brush colour.
  void patBlt(const QRect& area, std::uint32_t rasterOp, const QColor& pattern = Qt::black);
  // StretchBlt / StretchDIBits / PaintPicture: the source rectangle
  // stretched onto the destination rectangle. A negative width or height
  // (of either, not both) mirrors, as the system's stretch does.
  void stretchBlt(const QRect& destination, const Bitmap& source, const QRect& sourceArea,
                  std::uint32_t rasterOp = rop::SrcCopy, StretchMode mode = StretchMode::ColorOnColor);
  // TransparentBlt: like a stretched copy (nearest pixel), but source pixels
  // of the key colour leave the destination untouched.
  void transparentBlt(const QRect& destination, const Bitmap& source, const QRect& sourceArea,
                      const QColor& key);

private:
  QImage image_;
};

namespace drawing_detail {
// The image pixel where pixel v of a picture of that ratio begins.
int deviceEdge(int v, double ratio);
// The image pixels that the rectangle's pixels cover.
QRect deviceRect(const QRect& area, double ratio);
// A source patch in Format_ARGB32 whose alpha 0 marks "no pixel here";
// combined onto target at `at` with the raster operation.
void combinePatch(QImage& target, QPoint at, const QImage& patch, std::uint32_t rasterOp,
                  QRgb pattern = 0);
// The pixels of area in source as such a patch (outside pixels marked absent).
QImage cutPatch(const QImage& source, const QRect& area);
}  // namespace drawing_detail

}  // namespace platform
