/*
 * Ties a Qt push button to the control's Click, so that a press and setValue(true) both end in
 * raiseClick. No value is stored: setValue(false) does nothing.
 */
#include "platform/forms/commandbutton.h"

#include "platform/forms/widgetpalette.h"

#include <QPushButton>

namespace platform {

CommandButton::CommandButton(Visual& container) : Control(container, new QPushButton(container.clientWidget())) {
  button_ = static_cast<QPushButton*>(widget());
  // In a dialog, Qt would otherwise let Enter press this button while it has the focus.
  button_->setAutoDefault(false);
  QObject::connect(button_, &QPushButton::clicked, [this] { raiseClick(); });
  appearanceChanged();
}

void CommandButton::setCaption(const QString& caption) {
  caption_ = caption;
  button_->setText(caption);
}

void CommandButton::setValue(bool value) {
  if (value) raiseClick();
}

void CommandButton::appearanceChanged() { applyColors(*button_, backColor_, foreColor_); }

void CommandButton::copyPropertiesFrom(const Control& other) {
  Control::copyPropertiesFrom(other);
  setCaption(static_cast<const CommandButton&>(other).caption_);
}

}  // namespace platform
