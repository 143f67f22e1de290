/*
 * Wraps a QRadioButton and raises Click from its toggled signal, so a choice by mouse, by keyboard
 * or by setValue takes the same path.
 */
#include "platform/forms/optionbutton.h"

#include "platform/forms/widgetpalette.h"

#include <QRadioButton>

namespace platform {

OptionButton::OptionButton(Visual& container) : Control(container, new QRadioButton(container.clientWidget())) {
  button_ = static_cast<QRadioButton*>(widget());
  QObject::connect(button_, &QRadioButton::toggled, [this](bool on) {
    // Being switched off raises nothing, and setting a button that is already on gives no toggled
    // signal, hence no second Click.
    if (on) raiseClick();
  });
  appearanceChanged();
}

bool OptionButton::Value() const { return button_->isChecked(); }

void OptionButton::setValue(bool value) {
  if (value) {
    button_->setChecked(true);
  } else if (button_->isChecked()) {
    // Auto-exclusive buttons refuse to clear the checked one themselves.
    button_->setAutoExclusive(false);
    button_->setChecked(false);
    button_->setAutoExclusive(true);
  }
}

void OptionButton::setCaption(const QString& caption) {
  caption_ = caption;
  button_->setText(caption);
}

void OptionButton::appearanceChanged() { applyColors(*button_, backColor_, foreColor_); }

void OptionButton::copyPropertiesFrom(const Control& other) {
  Control::copyPropertiesFrom(other);
  // The cast needs other to be an OptionButton; Value is not copied here.
  setCaption(static_cast<const OptionButton&>(other).caption_);
}

}  // namespace platform
