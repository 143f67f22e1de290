/*
 * Paints a captioned border through a callback that its PaintedWidget holds; the setters store a
 * value and request a repaint.
 */
#include "platform/forms/frame.h"

#include "platform/forms/paintedwidget.h"
#include "platform/forms/vbcolor.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

Frame::Frame(Visual& container) : Control(container, new PaintedWidget(container.clientWidget())) {
  view_ = static_cast<PaintedWidget*>(widget());
  view_->setFocusPolicy(Qt::NoFocus);
  view_->paint = [this](QPainter& p) { draw(p); };
}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  view_->update();
}

void Frame::setBorderStyle(int style) {
  borderStyle_ = style;
  view_->update();
}

void Frame::draw(QPainter& painter) {
  painter.fillRect(view_->rect(), colorFromRgbValue(backColor_));
  const QFont font = toQFont(font_);
  const QFontMetrics metrics(font);
  // Half the caption's height, so the top edge runs through the middle of the text.
  const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
  if (borderStyle_) {
    // Two pixels less leave room for the white copy: in a width of 100 the first box covers
    // columns 0 to 98, the shifted one 1 to 99.
    const QRect box = view_->rect().adjusted(0, top, -2, -2);
    painter.setPen(colorFromRgbValue(vbcolor::ButtonShadow));
    painter.drawRect(box);
    painter.setPen(Qt::white);
    painter.drawRect(box.translated(1, 1));
  }
  if (!caption_.isEmpty()) {
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    // Drawn after the border to break its line behind the caption.
    painter.fillRect(text, colorFromRgbValue(backColor_));
    painter.setFont(font);
    painter.setPen(colorFromRgbValue(foreColor_));
    painter.drawText(text, Qt::AlignCenter, caption_);
  }
}

}  // namespace platform
