#include "platform/forms/formwidget.h"

#include "platform/forms/form.h"

#include <QCloseEvent>
#include <QPainter>

namespace platform {

FormWidget::FormWidget(Form& form) : form_(form) {
  setAttribute(Qt::WA_InputMethodEnabled);
  // The window takes the focus when it has no control for it, but Tab never
  // stops at it: a form with controls is no stop of its own tab order.
  setFocusPolicy(Qt::ClickFocus);
}

bool FormWidget::event(QEvent* event) {
  // Qt gives the window's last focus widget the focus after this event; the
  // form first puts its keyboard holder there when that is no place for keys.
  if (event->type() == QEvent::WindowActivate) form_.windowActivated();
  return QWidget::event(event);
}

void FormWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  form_.paintClient(painter);
}

void FormWidget::resizeEvent(QResizeEvent*) { form_.windowPlaced(geometry()); }
void FormWidget::moveEvent(QMoveEvent*) { form_.windowPlaced(geometry()); }

void FormWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) form_.windowStateChanged();
  QWidget::changeEvent(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  // The form decides: it unloads (and may refuse) or takes the program's
  // own way out of the window.
  event->ignore();
  if (!form_.unloading()) form_.closeFromDesktop();
}

}  // namespace platform
