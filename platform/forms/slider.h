#pragma once
// Slider (the common controls' track bar): Value within Min..Max; Change runs
// when the value changes (also by code), Scroll while it is dragged.
#include "platform/forms/control.h"

class QSlider;

namespace platform {

class Slider : public Control {
public:
  explicit Slider(Visual& container);

  int Value() const;
  void setValue(int value);
  int Min() const;
  void setMin(int value);
  int Max() const;
  void setMax(int value);
  int SmallChange() const;
  void setSmallChange(int step);
  int LargeChange() const;
  void setLargeChange(int step);
  int TickFrequency() const;
  void setTickFrequency(int frequency);
  // 0 horizontal, 1 vertical.
  int Orientation() const;
  void setOrientation(int orientation);

  std::function<void()> Change;
  std::function<void()> Scroll;

protected:
  bool clickFromMouse() const override { return true; }

private:
  QSlider* slider_;
};

}  // namespace platform
