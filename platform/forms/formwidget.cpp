#include "platform/forms/formwidget.h"

#include "platform/forms/form.h"
#include "platform/forms/forms.h"

#include <QCloseEvent>
#include <QPainter>

namespace platform {

FormWidget::FormWidget(Form& form) : form_(form) {
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);
}

void FormWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  form_.paintClient(painter);
}

void FormWidget::resizeEvent(QResizeEvent*) { form_.windowPlaced(geometry()); }
void FormWidget::moveEvent(QMoveEvent*) { form_.windowPlaced(geometry()); }

void FormWidget::closeEvent(QCloseEvent* event) {
  // The window's close button unloads the form, which may refuse.
  event->ignore();
  if (!form_.unloading()) forms::Unload(form_, 0);
}

}  // namespace platform
