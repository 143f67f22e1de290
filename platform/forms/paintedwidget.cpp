/*
 * Hands painting and resizing to the owner's callbacks, if set, and accepts mouse events, which
 * QWidget's default handlers would ignore and so pass on to the parent.
 */
#include "platform/forms/paintedwidget.h"

#include <QMouseEvent>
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

void PaintedWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void PaintedWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void PaintedWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void PaintedWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace platform
