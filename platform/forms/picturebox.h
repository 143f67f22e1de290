#pragma once
// Picture box: a container with a persistent image (AutoRedraw) that the
// drawing methods paint into, in twips or pixels (ScaleMode). Picture is the
// background that Cls restores; Image is what the box shows. Without
// AutoRedraw the Paint event runs at every repaint, drawing into the same
// image. AutoSize fits the box to its picture.
#include "platform/forms/control.h"
#include "platform/forms/surface.h"
#include "platform/forms/vbcolor.h"

namespace platform {

class PaintedWidget;

class PictureBox : public Control {
public:
  explicit PictureBox(Visual& container);

  int ScaleMode() const { return scaleMode_; }
  void setScaleMode(int mode) { scaleMode_ = mode; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  int childScaleMode() const override { return scaleMode_; }
  bool AutoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(int style);

  QImage Picture() const { return surface_.Picture(); }
  void setPicture(const QImage& picture);
  void setPicture(const Bitmap& picture) { setPicture(picture.image()); }
  // The persistent image as shown.
  QImage Image() const { return surface_.bitmap().image(); }
  Surface& surface() { return surface_; }
  Bitmap& bitmap() { return surface_.bitmap(); }
  // For text and shapes drawn on the image directly (surface.h).
  Bitmap& drawingBitmap() { return surface_.drawingBitmap(); }

  void Cls();
  void Line(double x1, double y1, double x2, double y2, std::int32_t color, int box = 0);
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }
  void PSet(double x, double y, std::int32_t color);
  void Circle(double x, double y, double radius, std::int32_t color);
  void Print(const QString& text);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  void PaintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1,
                    QRect sourcePixels = {}, std::uint32_t rasterOp = rop::SrcCopy);
  double CurrentX() const { return surface_.CurrentX(); }
  double CurrentY() const { return surface_.CurrentY(); }
  void setCurrentX(double x) { surface_.setCurrentX(x); }
  void setCurrentY(double y) { surface_.setCurrentY(y); }
  int DrawWidth() const { return surface_.state().drawWidth; }
  void setDrawWidth(int width) { surface_.state().drawWidth = width; }
  int FillStyle() const { return surface_.state().fillStyle; }
  void setFillStyle(int style) { surface_.state().fillStyle = style; }
  std::int32_t FillColor() const { return rgbValueFromColor(surface_.state().fillColor); }
  void setFillColor(std::int32_t color) { surface_.state().fillColor = colorFromRgbValue(color); }
  bool FontTransparent() const { return surface_.state().fontTransparent; }
  void setFontTransparent(bool on) { surface_.state().fontTransparent = on; }

  void copyPropertiesFrom(const Control& other) override;

  std::function<void()> Paint;
  std::function<void()> Resize;

protected:
  int ownScaleMode() const override { return scaleMode_; }
  void placed(bool sizeChanged) override;
  void appearanceChanged() override;

private:
  void draw(QPainter& painter);
  PaintedWidget* view_;
  Surface surface_;
  int scaleMode_ = 1;
  bool autoRedraw_ = false;
  bool autoSize_ = false;
  int borderStyle_ = 1;
  bool inPaint_ = false;
  std::int32_t paintedBackColor_;
};

// A picture box as the container of the controls made in it: passed as
// itself, a box would pick the copy constructor instead.
inline Visual& asContainer(PictureBox& box) { return box; }

}  // namespace platform
