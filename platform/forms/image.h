#pragma once
// Image control: shows its picture, stretched over the control when Stretch
// is on, else at its own size (the control then takes the picture's size).
#include "platform/forms/control.h"

#include "platform/drawing/bitmap.h"

#include <QImage>

namespace platform {

class PaintedWidget;

class Image : public Control {
public:
  explicit Image(Visual& container);

  QImage Picture() const { return picture_; }
  void setPicture(const QImage& picture);
  void setPicture(const Bitmap& picture) { setPicture(picture.image()); }
  bool Stretch() const { return stretch_; }
  void setStretch(bool on);
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  void copyPropertiesFrom(const Control& other) override;

private:
  void fitToPicture();
  void draw(QPainter& painter);
  PaintedWidget* view_;
  QImage picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

}  // namespace platform
