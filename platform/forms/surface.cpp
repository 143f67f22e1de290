/*
 * Keeps the drawn image of a form or box and delays making it: until something draws, only a size
 * (unmade_), a colour (blank_) and the picture are held. Drawing methods turn the owner's units
 * into pixels, settle the resolution, call make(), draw through a short-lived Canvas on bitmap_
 * and end with notify(). Pen position, font and colours stay in state_ between calls. Where the
 * picture would cover the image exactly, QImage's implicit sharing lets both use one buffer until
 * one is written to.
 */
#include "platform/forms/surface.h"

#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// An opaque picture of the image's size and resolution: the image shows it
// and nothing else.
bool pictureIsWholeImage(const QImage& picture, QSize image, double ratio) {
  using drawing_detail::deviceEdge;
  // RGB32 has no transparency, so nothing under such a picture could show through. The size is
  // compared in device pixels, at the same ratio.
  return !picture.isNull() && picture.devicePixelRatio() == ratio &&
         picture.size() == QSize(deviceEdge(image.width(), ratio), deviceEdge(image.height(), ratio)) &&
         picture.format() == QImage::Format_RGB32;
}

}  // namespace

Surface::Surface(std::function<int()> scaleMode) : scaleMode_(std::move(scaleMode)) {}

double Surface::px(double v, bool horizontal) const { return toPixels(v, scaleMode_(), horizontal); }
double Surface::units(double pixels, bool horizontal) const { return fromPixels(pixels, scaleMode_(), horizontal); }

// Clearing unmade_ first marks the image as made; it is then either the shared picture or a blank
// of the old size with the picture drawn over it.
void Surface::make() const {
  if (unmade_.isEmpty()) return;
  const QSize size = unmade_;
  unmade_ = {};
  if (pictureIsWholeImage(picture_, size, ratio_)) {
    bitmap_.image() = picture_;
    return;
  }
  bitmap_ = Bitmap(size.width(), size.height(), blank_, ratio_);
  if (!picture_.isNull()) QPainter(&bitmap_.image()).drawImage(0, 0, picture_);
}

double Surface::devicePixelRatio() const { return imageMade() ? bitmap_.devicePixelRatio() : ratio_; }

void Surface::setDevicePixelRatio(double ratio) {
  if (ratio <= 0) return;
  // Set even when the ratio is the present one, so that later drawing no longer follows the
  // screen.
  ratioSet_ = true;
  changeRatio(ratio);
}

void Surface::changeRatio(double ratio) {
  if (ratio == devicePixelRatio()) return;
  ratio_ = ratio;
  // An image not made yet has no pixels to stretch; make() will use the new ratio_.
  if (!imageMade()) return;
  bitmap_.setDevicePixelRatio(ratio);
  notify();
}

void Surface::useScreenPixels() {
  const double screen = screenPixelRatio();
  // The ratio only rises here: an image at 1.5 stays there when the screen reports 1.
  if (!ratioSet_ && screen > devicePixelRatio()) changeRatio(screen);
}

Bitmap& Surface::drawingBitmap() {
  // Before make(), so that an unmade image is made at the final ratio at once and not stretched
  // afterwards.
  useScreenPixels();
  make();
  return bitmap_;
}

bool Surface::sharePicture() {
  if (!pictureIsWholeImage(picture_, bitmap_.size(), bitmap_.devicePixelRatio())) return false;
  bitmap_.image() = picture_;
  return true;
}

void Surface::resizeTo(QSize pixels, std::int32_t backColor) {
  if (pixels.isEmpty()) return;
  const QColor back = colorFromRgbValue(backColor);
  if (!unmade_.isEmpty()) {
    // Still blank with the picture: a smaller image, or one whose new strip
    // takes the same colour, is the same picture over the same colour.
    if (QRect(QPoint(), unmade_).contains(QRect(QPoint(), pixels)) || back == blank_) {
      unmade_ = pixels;
      return;
    }
    // The new strip needs another colour, which one blank_ cannot tell: the old area is made in
    // its own colour first, then grown below.
    make();
  }
  if (pixels == bitmap_.size()) return;
  // The first size allocates nothing.
  if (bitmap_.isEmpty()) {
    unmade_ = pixels;
    blank_ = back;
    return;
  }
  const QSize before = bitmap_.size();
  bitmap_.resizeKeeping(pixels.width(), pixels.height(), back);
  if (picture_.isNull()) return;
  // The picture lies under what was drawn: an uncovered strip shows it again.
  QPainter painter(&bitmap_.image());
  // Growing 100 x 100 to 200 x 200 leaves an L-shaped region; clipping to it keeps the picture off
  // what was already drawn.
  const QRegion uncovered = QRegion(0, 0, pixels.width(), pixels.height()) - QRegion(QRect(QPoint(0, 0), before));
  painter.setClipRegion(uncovered);
  painter.drawImage(0, 0, picture_);
}

void Surface::Cls(std::int32_t backColor) {
  state_.backColor = colorFromRgbValue(backColor);
  if (!unmade_.isEmpty()) {
    blank_ = state_.backColor;
    // The empty bitmap lets Canvas reset the drawing state without making an image.
    Bitmap none;
    Canvas(none, state_).cls();
  } else if (sharePicture()) {
    Bitmap none;
    Canvas(none, state_).cls();
  } else {
    Canvas(bitmap_, state_).cls();
    if (!picture_.isNull()) QPainter(&bitmap_.image()).drawImage(0, 0, picture_);
  }
  notify();
}

void Surface::Line(double x1, double y1, double x2, double y2, std::int32_t color, int box) {
  useScreenPixels();
  make();
  Canvas canvas(bitmap_, state_);
  // Box 0 draws a line and any other value a box; only 2 passes true as the last argument.
  if (box == 0) canvas.line(at(x1, y1), at(x2, y2), colorFromRgbValue(color));
  else canvas.box(at(x1, y1), at(x2, y2), colorFromRgbValue(color), box == 2);
  notify();
}

void Surface::PSet(double x, double y, std::int32_t color) {
  useScreenPixels();
  make();
  Canvas(bitmap_, state_).pset(at(x, y), colorFromRgbValue(color));
  notify();
}

void Surface::Circle(double x, double y, double radius, std::int32_t color) {
  useScreenPixels();
  make();
  // The radius is converted with the horizontal scale alone.
  Canvas(bitmap_, state_).circle(at(x, y), px(radius, true), colorFromRgbValue(color));
  notify();
}

void Surface::Print(const QString& text, const Font& font, std::int32_t color) {
  state_.font = toFontSpec(font);
  state_.foreColor = colorFromRgbValue(color);
  useScreenPixels();
  make();
  Canvas(bitmap_, state_).print(text);
  notify();
}

double Surface::TextWidth(const QString& text, const Font& font) const {
  // Measuring works on a copy of the state, so the font of the surface stays as it was, and on an
  // empty bitmap, so no image is made.
  DrawState probe = state_;
  probe.font = toFontSpec(font);
  Bitmap none;
  return units(Canvas(none, probe).textWidth(text), true);
}

double Surface::TextHeight(const QString& text, const Font& font) const {
  DrawState probe = state_;
  probe.font = toFontSpec(font);
  Bitmap none;
  return units(Canvas(none, probe).textHeight(text), false);
}

void Surface::PaintPicture(const QImage& picture, double x, double y, double width, double height,
                           QRect sourcePixels, std::uint32_t rasterOp) {
  if (picture.isNull()) return;
  const Bitmap source(picture);
  const QRect part = sourcePixels.isNull() ? source.rect() : sourcePixels;
  const QPointF topLeft = at(x, y);
  const int w = width < 0 ? part.width() : static_cast<int>(std::lround(px(width, true)));
  const int h = height < 0 ? part.height() : static_cast<int>(std::lround(px(height, false)));
  // Only a picture finer than the image raises its resolution; one at ratio 1 leaves it alone.
  if (source.devicePixelRatio() > devicePixelRatio()) useScreenPixels();
  make();
  bitmap_.stretchBlt(QRect(topLeft.toPoint(), QSize(w, h)), source, part, rasterOp);
  notify();
}

void Surface::setPicture(const QImage& picture, std::int32_t backColor) {
  picture_ = picture;
  if (picture.devicePixelRatio() > devicePixelRatio()) useScreenPixels();
  if (!unmade_.isEmpty()) {
    blank_ = colorFromRgbValue(backColor);
    notify();
    return;
  }
  // Without a size there is nothing to fill; the picture is kept for when resizeTo gives one.
  if (bitmap_.isEmpty()) return;
  if (!sharePicture()) {
    bitmap_.fill(colorFromRgbValue(backColor));
    if (!picture_.isNull()) QPainter(&bitmap_.image()).drawImage(0, 0, picture_);
  }
  notify();
}

double Surface::CurrentX() const { return units(state_.currentX, true); }
double Surface::CurrentY() const { return units(state_.currentY, false); }
// The position is stored in pixels, so after a change of scale mode it stays in place and reads as
// another number.
void Surface::setCurrentX(double x) { state_.currentX = px(x, true); }
void Surface::setCurrentY(double y) { state_.currentY = px(y, false); }

void Surface::paintOnto(QPainter& painter) const {
  if (!unmade_.isEmpty()) {
    const QRect area(QPoint(), unmade_);
    painter.fillRect(area, blank_);
    if (picture_.isNull()) return;
    painter.save();
    // A picture larger than the image must not spill over its edge; intersecting keeps the clip
    // the caller had set.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawImage(0, 0, picture_);
    painter.restore();
    return;
  }
  if (!bitmap_.isEmpty()) painter.drawImage(0, 0, bitmap_.image());
}

void Surface::notify() {
  if (changed) changed();
}

}  // namespace platform
