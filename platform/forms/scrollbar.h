#pragma once
// Horizontal and vertical scroll bars: Value within Min..Max (Min may exceed
// Max, the bar then runs backwards). Change runs when the value changes by
// code, a click or the end of a drag; Scroll while the thumb is dragged.
#include "platform/forms/control.h"

class QScrollBar;

namespace platform {

class ScrollBar : public Control {
public:
  ScrollBar(Visual& container, Qt::Orientation orientation);

  int Value() const { return value_; }
  void setValue(int value);
  int Min() const { return min_; }
  void setMin(int value);
  int Max() const { return max_; }
  void setMax(int value);
  int SmallChange() const { return smallChange_; }
  void setSmallChange(int step);
  int LargeChange() const { return largeChange_; }
  void setLargeChange(int step);

  std::function<void()> Change;
  std::function<void()> Scroll;

protected:
  bool clickFromMouse() const override { return false; }

private:
  void syncBar();
  int fromBar(int position) const;
  QScrollBar* bar_;
  int value_ = 0, min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
  bool syncing_ = false;
};

class HScrollBar : public ScrollBar {
public:
  explicit HScrollBar(Visual& container) : ScrollBar(container, Qt::Horizontal) {}
};

class VScrollBar : public ScrollBar {
public:
  explicit VScrollBar(Visual& container) : ScrollBar(container, Qt::Vertical) {}
};

}  // namespace platform
