/*
 * Draws a figure on a PaintedWidget whose paint callback leads to draw. The setters only store a
 * property and ask for an update, so several changes in a row can share one repaint. Mouse events
 * pass through to what lies beneath.
 */
#include "platform/forms/shape.h"

#include "platform/forms/paintedwidget.h"
#include "platform/forms/vbcolor.h"

#include <QPainter>

namespace platform {

Shape::Shape(Visual& container) : Control(container, new PaintedWidget(container.clientWidget())) {
  view_ = static_cast<PaintedWidget*>(widget());
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setAttribute(Qt::WA_TransparentForMouseEvents);
  view_->paint = [this](QPainter& p) { draw(p); };
  backColor_ = vbcolor::White;
}

void Shape::setShape(int shape) { shape_ = shape; view_->update(); }
void Shape::setBackStyle(int style) { backStyle_ = style; view_->update(); }
void Shape::setBorderColor(std::int32_t color) { borderColor_ = color; view_->update(); }
// A negative width becomes 0, which draw treats as no border.
void Shape::setBorderWidth(int width) { borderWidth_ = std::max(0, width); view_->update(); }
void Shape::setBorderStyle(int style) { borderStyle_ = style; view_->update(); }
void Shape::setFillColor(std::int32_t color) { fillColor_ = color; view_->update(); }
void Shape::setFillStyle(int style) { fillStyle_ = style; view_->update(); }

void Shape::draw(QPainter& painter) {
  // Kinds from Oval (2) upwards have curves and are smoothed; the rectangle and square keep crisp
  // edges.
  painter.setRenderHint(QPainter::Antialiasing, shape_ >= shapekind::Oval);
  QRectF area = view_->rect();
  // These kinds use the largest centred square: an area of 300 by 100 gives side 100, starting at
  // x 100.
  if (shape_ == shapekind::Square || shape_ == shapekind::Circle || shape_ == shapekind::RoundedSquare) {
    const double side = std::min(area.width(), area.height());
    area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
  }
  // A pen paints half its width on either side of the path. With width 4 the path moves in by 2,
  // so the border stays inside the widget.
  const double inset = borderWidth_ / 2.0;
  const QRectF inner = area.adjusted(inset, inset, -inset, -inset);
  const double radius = std::min(inner.width(), inner.height()) / 6;
  const auto outline = [&](QPainter& p) {
    if (shape_ == shapekind::Oval || shape_ == shapekind::Circle) p.drawEllipse(inner);
    else if (shape_ >= shapekind::RoundedRectangle) p.drawRoundedRect(inner, radius, radius);
    else p.drawRect(inner);
  };
  // Background, fill and border are painted in this order, so a solid fill covers the background
  // and the border lies on top. Without a pen the first two get no outline of their own.
  painter.setPen(Qt::NoPen);
  if (backStyle_ == 1) {
    painter.setBrush(colorFromRgbValue(backColor_));
    outline(painter);
  }
  if (fillStyle_ == 0) {
    painter.setBrush(colorFromRgbValue(fillColor_));
    outline(painter);
  }
  painter.setBrush(Qt::NoBrush);
  if (borderStyle_ != 0 && borderWidth_ > 0) {
    QPen pen(colorFromRgbValue(borderColor_), borderWidth_);
    pen.setStyle(borderStyle_ == 2 ? Qt::DashLine : borderStyle_ == 3 ? Qt::DotLine : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    outline(painter);
  }
}

// The argument must be a Shape, as the cast does not check it.
void Shape::copyPropertiesFrom(const Control& other) {
  const auto& o = static_cast<const Shape&>(other);
  shape_ = o.shape_;
  backStyle_ = o.backStyle_;
  borderColor_ = o.borderColor_;
  borderWidth_ = o.borderWidth_;
  borderStyle_ = o.borderStyle_;
  fillColor_ = o.fillColor_;
  fillStyle_ = o.fillStyle_;
  Control::copyPropertiesFrom(other);
}

}  // namespace platform
