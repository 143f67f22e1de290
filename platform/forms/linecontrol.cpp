/*
 * Draws a straight line on a widget just large enough to hold it. The endpoints are kept in the
 * container's units; place() turns them into a pixel box and widget-relative points, which draw()
 * uses. Changes to points or width must therefore go through place(), while a colour change only
 * repaints.
 */
#include "platform/forms/linecontrol.h"

#include "platform/forms/paintedwidget.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"

#include <QPainter>
#include <cmath>

namespace platform {

LineControl::LineControl(Visual& container) : Control(container, new PaintedWidget(container.clientWidget())) {
  view_ = static_cast<PaintedWidget*>(widget());
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setAttribute(Qt::WA_TransparentForMouseEvents);
  view_->paint = [this](QPainter& p) { draw(p); };
}

void LineControl::setPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  place();
}

void LineControl::setBorderColor(std::int32_t color) {
  borderColor_ = color;
  view_->update();
}

void LineControl::setBorderWidth(int width) {
  borderWidth_ = std::max(1, width);
  place();
}

void LineControl::place() {
  // The widget covers the line's bounding box and the pen's width.
  const int mode = placementScaleMode();
  const QPointF a(toPixels(x1_, mode, true), toPixels(y1_, mode, false));
  const QPointF b(toPixels(x2_, mode, true), toPixels(y2_, mode, false));
  const int pad = borderWidth_;
  // Normalizing allows the second point to lie left of or above the first. With width 1, (10,40)
  // to (50,20) gives a box at (9,19) of 43 by 23, and from_ becomes (1,21). The padding also gives
  // level lines a height.
  const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-pad, -pad, pad + 1, pad + 1);
  from_ = a - box.topLeft();
  to_ = b - box.topLeft();
  Move(fromPixels(box.x(), mode, true), fromPixels(box.y(), mode, false), fromPixels(box.width(), mode, true),
       fromPixels(box.height(), mode, false));
  // Sets the exact pixel box again, since from_ and to_ are relative to it and unit conversion may
  // round.
  view_->setGeometry(box);
  view_->update();
}

void LineControl::draw(QPainter& painter) {
  QPen pen(colorFromRgbValue(borderColor_), borderWidth_);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(from_, to_);
}

void LineControl::copyPropertiesFrom(const Control& other) {
  const auto& o = static_cast<const LineControl&>(other);
  Control::copyPropertiesFrom(other);
  borderColor_ = o.borderColor_;
  borderWidth_ = o.borderWidth_;
  // Comes last because place() needs the copied width for its padding.
  setPoints(o.x1_, o.y1_, o.x2_, o.y2_);
}

}  // namespace platform
