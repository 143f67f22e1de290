#pragma once
// Line control: from (X1, Y1) to (X2, Y2) in the container's units, with a
// colour and width. It takes no input.
#include "platform/forms/control.h"

namespace platform {

class PaintedWidget;

class LineControl : public Control {
public:
  explicit LineControl(Visual& container);

  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void setX1(double v) { x1_ = v; place(); }
  void setY1(double v) { y1_ = v; place(); }
  void setX2(double v) { x2_ = v; place(); }
  void setY2(double v) { y2_ = v; place(); }
  void setPoints(double x1, double y1, double x2, double y2);
  std::int32_t BorderColor() const { return borderColor_; }
  void setBorderColor(std::int32_t color);
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int width);

  void copyPropertiesFrom(const Control& other) override;

private:
  void place();
  void draw(QPainter& painter);
  PaintedWidget* view_;
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  std::int32_t borderColor_ = 0;
  int borderWidth_ = 1;
  QPointF from_, to_;  // pixels within the widget
};

}  // namespace platform
