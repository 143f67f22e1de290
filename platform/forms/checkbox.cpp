/*
 * Shows a check box whose real value lives in value_; the Qt widget merely displays it. On a
 * click, Qt's own toggle is first undone by the stateChanged handler, then the clicked handler
 * picks the next value through setValue, which updates the widget and raises Click.
 */
#include "platform/forms/checkbox.h"

#include "platform/forms/widgetpalette.h"

#include <QCheckBox>

namespace platform {

namespace {
// The part a click toggles, as Qt's check box decides it.
class Box : public QCheckBox {
public:
  using QCheckBox::QCheckBox;
  bool hits(QPoint at) const { return hitButton(at); }
};
}  // namespace

CheckBox::CheckBox(Visual& container) : Control(container, new Box(container.clientWidget())) {
  box_ = static_cast<QCheckBox*>(widget());
  box_->setTristate(false);
  // A click moves unchecked and grayed to checked, checked to unchecked.
  QObject::connect(box_, &QCheckBox::clicked, [this] { setValue(value_ == 1 ? 0 : 1); });
  QObject::connect(box_, &QCheckBox::stateChanged, [this](int) {
    const Qt::CheckState shown = value_ == 2 ? Qt::PartiallyChecked : value_ == 1 ? Qt::Checked : Qt::Unchecked;
    if (box_->checkState() != shown) box_->setCheckState(shown);
  });
  appearanceChanged();
}

void CheckBox::setValue(int value) {
  if (value < 0 || value > 2) value = 0;
  if (value == value_) return;
  // Stored before the widget changes, since the stateChanged handler puts the widget back to
  // whatever value_ says.
  value_ = value;
  box_->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
  raiseClick();
}

// The cast holds because the constructor creates the widget as a Box.
bool CheckBox::shownAt(QPoint at) const { return static_cast<const Box*>(box_)->hits(at); }

void CheckBox::setCaption(const QString& caption) {
  caption_ = caption;
  box_->setText(caption);
}

void CheckBox::appearanceChanged() { applyColors(*box_, backColor_, foreColor_); }

void CheckBox::copyPropertiesFrom(const Control& other) {
  const auto& o = static_cast<const CheckBox&>(other);
  Control::copyPropertiesFrom(other);
  setCaption(o.caption_);
  // Assigned directly rather than through setValue, so copying raises no Click.
  value_ = o.value_;
  box_->setCheckState(value_ == 2 ? Qt::PartiallyChecked : value_ == 1 ? Qt::Checked : Qt::Unchecked);
}

}  // namespace platform
