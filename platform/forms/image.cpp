/*
 * Paints a picture and an optional border on a PaintedWidget, whose paint callback runs draw().
 * Setters store their value and request a repaint; those for picture and stretch first let
 * fitToPicture() resize the control.
 */
#include "platform/forms/image.h"

#include "platform/forms/paintedwidget.h"
#include "platform/forms/twips.h"

#include <QPainter>

namespace platform {

Image::Image(Visual& container) : Control(container, new PaintedWidget(container.clientWidget())) {
  view_ = static_cast<PaintedWidget*>(widget());
  view_->setFocusPolicy(Qt::NoFocus);
  view_->paint = [this](QPainter& p) { draw(p); };
}

void Image::setPicture(const QImage& picture) {
  picture_ = picture;
  fitToPicture();
  view_->update();
}

void Image::setStretch(bool on) {
  stretch_ = on;
  fitToPicture();
  view_->update();
}

void Image::setBorderStyle(int style) {
  borderStyle_ = style;
  view_->update();
}

void Image::fitToPicture() {
  // A stretched control keeps its given size, and clearing the picture leaves the last size.
  if (stretch_ || picture_.isNull()) return;
  const int mode = placementScaleMode();
  const QSizeF size = picture_.deviceIndependentSize();
  Move(Left(), Top(), fromPixels(size.width(), mode, true), fromPixels(size.height(), mode, false));
}

void Image::draw(QPainter& painter) {
  if (!picture_.isNull()) {
    if (stretch_) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(view_->rect(), picture_);
    } else {
      painter.drawImage(0, 0, picture_);
    }
  }
  if (borderStyle_) {
    painter.setPen(Qt::black);
    // The outline reaches one pixel beyond the rectangle's size: in a view 100 pixels wide, the
    // shrunk one puts the right edge at x = 99, still visible.
    painter.drawRect(view_->rect().adjusted(0, 0, -1, -1));
  }
}

void Image::copyPropertiesFrom(const Control& other) {
  const auto& o = static_cast<const Image&>(other);
  stretch_ = o.stretch_;
  borderStyle_ = o.borderStyle_;
  Control::copyPropertiesFrom(other);
  // Assigned directly, so fitToPicture() does not run here.
  picture_ = o.picture_;
  view_->update();
}

}  // namespace platform
