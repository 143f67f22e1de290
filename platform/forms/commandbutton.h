#pragma once
// Command button: a push button with a caption ("&" marks the access key).
// A click by the pupil, or setting Value True by code, raises Click.
#include "platform/forms/control.h"

class QPushButton;

namespace platform {

class CommandButton : public Control {
public:
  explicit CommandButton(Visual& container);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  void setValue(bool value);
  void copyPropertiesFrom(const Control& other) override;

protected:
  bool clickFromMouse() const override { return false; }
  void appearanceChanged() override;

private:
  QPushButton* button_;
  QString caption_;
};

}  // namespace platform
