#include "platform/forms/paintedwidget.h"

#include <QPainter>

namespace platform {

void PaintedWidget::paintEvent(QPaintEvent*) {
  if (!paint) return;
  QPainter painter(this);
  paint(painter);
}

void PaintedWidget::resizeEvent(QResizeEvent*) {
  if (resized) resized();
}

}  // namespace platform
