#pragma once
// Progress bar: Min, Max and Value as single-precision numbers; Scrolling 0
// draws blocks, 1 a smooth bar. A value outside Min..Max is an error.
#include "platform/forms/control.h"

namespace platform {

class PaintedWidget;

class ProgressBar : public Control {
public:
  explicit ProgressBar(Visual& container);

  float Value() const { return value_; }
  void setValue(float value);
  float Min() const { return min_; }
  void setMin(float value);
  float Max() const { return max_; }
  void setMax(float value);
  int Scrolling() const { return scrolling_; }
  void setScrolling(int style);

private:
  void draw(QPainter& painter);
  PaintedWidget* view_;
  float value_ = 0, min_ = 0, max_ = 100;
  int scrolling_ = 0;
};

}  // namespace platform
