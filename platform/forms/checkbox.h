#pragma once
// Check box: Value 0 unchecked, 1 checked, 2 grayed. Click runs whenever the
// value changes, by the pupil or by code (before the setter returns).
#include "platform/forms/control.h"

class QCheckBox;

namespace platform {

class CheckBox : public Control {
public:
  explicit CheckBox(Visual& container);

  int Value() const { return value_; }
  void setValue(int value);
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  void copyPropertiesFrom(const Control& other) override;
  // Its box and caption: the rest of its place (a wide check box's right
  // part) is its container's.
  bool shownAt(QPoint at) const override;

protected:
  bool clickFromMouse() const override { return false; }
  void appearanceChanged() override;

private:
  QCheckBox* box_;
  QString caption_;
  int value_ = 0;
};

}  // namespace platform
