#pragma once
// Option button: one of a group (the buttons of one container). Setting
// Value True clears the others of the group and raises Click on this one.
#include "platform/forms/control.h"

class QRadioButton;

namespace platform {

class OptionButton : public Control {
public:
  explicit OptionButton(Visual& container);

  bool Value() const;
  void setValue(bool value);
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  void copyPropertiesFrom(const Control& other) override;

protected:
  bool clickFromMouse() const override { return false; }
  void appearanceChanged() override;

private:
  QRadioButton* button_;
  QString caption_;
};

}  // namespace platform
