/*
 * Paints a progress bar from a value and its range. The range and value setters keep Min below Max
 * and the value between them, then ask for a repaint; draw relies on this when it divides by Max
 * minus Min.
 */
#include "platform/forms/progressbar.h"

#include "platform/forms/paintedwidget.h"
#include "platform/forms/vbcolor.h"
#include "platform/runtime/runtimeerror.h"

#include <QPainter>

namespace platform {

ProgressBar::ProgressBar(Visual& container) : Control(container, new PaintedWidget(container.clientWidget())) {
  view_ = static_cast<PaintedWidget*>(widget());
  view_->setFocusPolicy(Qt::NoFocus);
  view_->paint = [this](QPainter& p) { draw(p); };
  foreColor_ = RGB(0, 0, 128);
}

void ProgressBar::setValue(float value) {
  if (value < min_ || value > max_) throw RuntimeError(InvalidCall);
  value_ = value;
  view_->update();
}

// Going from 0..100 to 200..300 needs setMax(300) first, as setMin(200) throws against the old
// maximum; a value of 0 then rises to 200.
void ProgressBar::setMin(float value) {
  if (value >= max_) throw RuntimeError(InvalidCall);
  min_ = value;
  value_ = std::max(value_, min_);
  view_->update();
}

void ProgressBar::setMax(float value) {
  if (value <= min_) throw RuntimeError(InvalidCall);
  max_ = value;
  value_ = std::min(value_, max_);
  view_->update();
}

void ProgressBar::setScrolling(int style) {
  scrolling_ = style;
  view_->update();
}

void ProgressBar::draw(QPainter& painter) {
  const QRect area = view_->rect();
  painter.fillRect(area, colorFromRgbValue(vbcolor::ButtonFace));
  painter.setPen(colorFromRgbValue(vbcolor::ButtonShadow));
  // The outline reaches one pixel past the rectangle's width and height.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  const QRect inner = area.adjusted(2, 2, -2, -2);
  const double share = (value_ - min_) / (max_ - min_);
  const int filled = static_cast<int>(inner.width() * share);
  const QColor bar = colorFromRgbValue(foreColor_);
  if (scrolling_ == 1) {
    painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), bar);
    return;
  }
  // An inner height of 12 gives blocks 8 wide every 10 pixels; with 25 filled, the third is cut to
  // 5.
  const int block = std::max(4, inner.height() * 2 / 3);
  for (int x = 0; x < filled; x += block + 2)
    painter.fillRect(QRect(inner.left() + x, inner.top(), std::min(block, filled - x), inner.height()), bar);
}

}  // namespace platform
