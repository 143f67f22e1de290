#include "platform/forms/pointerhold.h"

#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
// Kept apart from Qt's own record, which a release by another widget
// clears while the window system still grabs for this one.
QPointer<QWidget>& holder() {
  static QPointer<QWidget> widget;
  return widget;
}
}  // namespace

void holdPointer(QWidget* widget) {
  if (!widget) return;
  widget->grabMouse();
  holder() = widget;
}

void releasePointer(QWidget* widget) {
  if (!widget || QWidget::mouseGrabber() != widget) return;
  widget->releaseMouse();
  holder() = nullptr;
}

QWidget* pointerHolder() { return holder(); }

}  // namespace platform
