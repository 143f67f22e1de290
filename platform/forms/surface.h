#pragma once
// The persistent image of a form or picture box (AutoRedraw) and its drawing
// methods in the owner's scale units. The image is a platform::Bitmap drawn
// through platform::Canvas; CurrentX/CurrentY, pen, fill and font live in the
// DrawState between calls. A full-screen image costs megabytes, and most
// forms and boxes never draw: until something draws on the image or asks
// for it, it is only known to be the back colour with the picture over it,
// and a picture that covers the image is shared with it, not copied.
//
// The image starts with a pixel per pixel of the box. The first text, line
// or shape drawn on it (or a picture of the screen's resolution given to it)
// moves it to the screen's device pixel ratio, so that at 150 % or 200 %
// text and shapes are drawn in the screen's own pixels instead of being
// stretched to them; drawing coordinates, Point and block copies stay in
// the box's pixels (bitmap.h). Pictures only copied in keep the image at
// one pixel per pixel, which costs less memory.
#include "platform/drawing/bitmap.h"
#include "platform/drawing/canvas.h"
#include "platform/forms/vbfont.h"

#include <QImage>
#include <cstdint>
#include <functional>

class QPainter;

namespace platform {

class Surface {
public:
  // scaleMode() gives the owner's ScaleMode at each call.
  explicit Surface(std::function<int()> scaleMode);

  // The image follows the client area; growing keeps the drawing.
  void resizeTo(QSize pixels, std::int32_t backColor);
  // Device pixels per drawing pixel of the image, kept from now on (drawing
  // no longer moves it to the screen's); a change stretches what the image
  // shows to the new ratio.
  void setDevicePixelRatio(double ratio);
  double devicePixelRatio() const;
  // Cls: back colour, then the picture; CurrentX/Y to 0.
  void Cls(std::int32_t backColor);
  void Line(double x1, double y1, double x2, double y2, std::int32_t color, int box = 0);
  void PSet(double x, double y, std::int32_t color);
  void Circle(double x, double y, double radius, std::int32_t color);
  void Print(const QString& text, const Font& font, std::int32_t color);
  double TextWidth(const QString& text, const Font& font) const;
  double TextHeight(const QString& text, const Font& font) const;
  // PaintPicture: the picture (or its source part, in pixels) stretched into
  // the destination (owner units; a negative width or height: own size).
  void PaintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1,
                    QRect sourcePixels = {}, std::uint32_t rasterOp = rop::SrcCopy);
  // Picture: replaces the image's content (drawn at the top left over the
  // back colour) and is drawn again by every Cls.
  void setPicture(const QImage& picture, std::int32_t backColor);
  const QImage& Picture() const { return picture_; }

  double CurrentX() const;
  double CurrentY() const;
  void setCurrentX(double x);
  void setCurrentY(double y);
  DrawState& state() { return state_; }
  const DrawState& state() const { return state_; }
  // Whether the image exists in memory of its own (or shared with the
  // picture), rather than only as the back colour and the picture.
  bool imageMade() const { return unmade_.isEmpty() && !bitmap_.isEmpty(); }
  Bitmap& bitmap() {
    make();
    return bitmap_;
  }
  const Bitmap& bitmap() const {
    make();
    return bitmap_;
  }
  // The image at the screen's resolution, for drawing text or shapes on it
  // directly (bitmap() keeps the resolution the image has).
  Bitmap& drawingBitmap();
  void paintOnto(QPainter& painter) const;

  // Called after each drawing so the owner can repaint.
  std::function<void()> changed;

private:
  double px(double v, bool horizontal) const;
  // Something is drawn on the image: it takes the screen's resolution.
  void useScreenPixels();
  void changeRatio(double ratio);
  double units(double pixels, bool horizontal) const;
  QPointF at(double x, double y) const { return {px(x, true), px(y, false)}; }
  void notify();
  // Makes the image that is so far only known as blank_ and the picture.
  void make() const;
  // Shares the picture as the image when it covers it exactly and hides
  // nothing under it; false when the image must be drawn.
  bool sharePicture();

  std::function<int()> scaleMode_;
  mutable Bitmap bitmap_;
  // Not empty: the size of the image not made yet.
  mutable QSize unmade_;
  QColor blank_;
  DrawState state_;
  QImage picture_;
  // The ratio the image is made at, and whether it was set rather than
  // taken from the screen.
  double ratio_ = 1;
  bool ratioSet_ = false;
};

}  // namespace platform
