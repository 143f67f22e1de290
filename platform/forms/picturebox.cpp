/*
 * Draws a picture box by way of a surface kept apart from the widget. Drawing methods change
 * surface_, its changed callback asks view_ for a repaint, and draw then puts the surface on the
 * widget between background and border. Several methods first bring the surface to the widget's
 * present size. With autoRedraw_ off, the Paint handler runs at each repaint, before the surface
 * is shown.
 */
#include "platform/forms/picturebox.h"

#include "platform/forms/paintedwidget.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"

#include <QPainter>

namespace platform {

namespace {

// A picture box takes the focus, so its tab stop counts: the control reads
// that off the widget it is given.
PaintedWidget* focusablePicture(QWidget* parent) {
  auto* w = new PaintedWidget(parent);
  w->setFocusPolicy(Qt::StrongFocus);
  return w;
}

}  // namespace

PictureBox::PictureBox(Visual& container)
    : Control(container, focusablePicture(container.clientWidget())), surface_([this] { return scaleMode_; }) {
  view_ = static_cast<PaintedWidget*>(widget());
  view_->paint = [this](QPainter& p) { draw(p); };
  paintedBackColor_ = backColor_;
  surface_.changed = [this] {
    // Drawing done by the Paint handler must not ask for another repaint, or each paint would
    // cause the next without end.
    if (!inPaint_) view_->update();
  };
}

double PictureBox::ScaleWidth() const { return fromPixels(view_->width(), scaleMode_, true); }
double PictureBox::ScaleHeight() const { return fromPixels(view_->height(), scaleMode_, false); }

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  // Without a picture only the flag is kept; setPicture comes back here once there is one.
  if (on && !Picture().isNull()) {
    const QSizeF picture = surface_.Picture().deviceIndependentSize();
    // Move gets its size in the placement scale, which can differ from the box's own scaleMode_.
    // At 15 twips a pixel, a picture 100 pixels wide gives a width of 1500 twips.
    const int mode = placementScaleMode();
    Move(Left(), Top(), fromPixels(picture.width(), mode, true), fromPixels(picture.height(), mode, false));
  }
}

void PictureBox::setBorderStyle(int style) {
  borderStyle_ = style;
  view_->update();
}

void PictureBox::placed(bool sizeChanged) {
  if (!sizeChanged) return;
  // The surface is resized before the handler runs, so whatever Resize draws finds the new size. A
  // move without a size change does neither.
  surface_.resizeTo(view_->size(), backColor_);
  if (Resize) Resize();
}

void PictureBox::appearanceChanged() {
  // Cls runs only when the back colour really differs, so other appearance changes do not wipe
  // what was drawn.
  if (backColor_ != paintedBackColor_) {
    paintedBackColor_ = backColor_;
    Cls();
  }
}

void PictureBox::setPicture(const QImage& picture) {
  surface_.resizeTo(view_->size(), backColor_);
  surface_.setPicture(picture, backColor_);
  if (autoSize_) setAutoSize(true);
  view_->update();
}

void PictureBox::Cls() {
  surface_.resizeTo(view_->size(), backColor_);
  surface_.Cls(backColor_);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::int32_t color, int box) {
  surface_.resizeTo(view_->size(), backColor_);
  surface_.Line(x1, y1, x2, y2, color, box);
}

void PictureBox::PSet(double x, double y, std::int32_t color) { surface_.PSet(x, y, color); }
void PictureBox::Circle(double x, double y, double radius, std::int32_t color) { surface_.Circle(x, y, radius, color); }
void PictureBox::Print(const QString& text) {
  surface_.resizeTo(view_->size(), backColor_);
  // Print gets no back colour as an argument, so the current one is put into the surface's state
  // first.
  surface_.state().backColor = colorFromRgbValue(backColor_);
  surface_.Print(text, font_, foreColor_);
}
double PictureBox::TextWidth(const QString& text) const { return surface_.TextWidth(text, font_); }
double PictureBox::TextHeight(const QString& text) const { return surface_.TextHeight(text, font_); }

void PictureBox::PaintPicture(const QImage& picture, double x, double y, double width, double height,
                              QRect sourcePixels, std::uint32_t rasterOp) {
  surface_.resizeTo(view_->size(), backColor_);
  surface_.PaintPicture(picture, x, y, width, height, sourcePixels, rasterOp);
}

void PictureBox::draw(QPainter& painter) {
  painter.fillRect(view_->rect(), colorFromRgbValue(backColor_));
  surface_.resizeTo(view_->size(), backColor_);
  if (!autoRedraw_ && Paint) {
    inPaint_ = true;
    Paint();
    inPaint_ = false;
  }
  surface_.paintOnto(painter);
  // Drawn last, over the surface, so that the picture cannot cover it. Shadow at top and left with
  // white at bottom and right makes the box look sunken; in a box 200 pixels wide the right line
  // is at x 199.
  if (borderStyle_ == 1) {
    painter.setPen(colorFromRgbValue(vbcolor::ButtonShadow));
    painter.drawLine(0, 0, view_->width() - 1, 0);
    painter.drawLine(0, 0, 0, view_->height() - 1);
    painter.setPen(Qt::white);
    painter.drawLine(0, view_->height() - 1, view_->width() - 1, view_->height() - 1);
    painter.drawLine(view_->width() - 1, 0, view_->width() - 1, view_->height() - 1);
  }
}

void PictureBox::copyPropertiesFrom(const Control& other) {
  const auto& o = static_cast<const PictureBox&>(other);
  scaleMode_ = o.scaleMode_;
  autoRedraw_ = o.autoRedraw_;
  borderStyle_ = o.borderStyle_;
  Control::copyPropertiesFrom(other);
  surface_.state() = o.surface_.state();
  setPicture(o.Picture());
  // Copied after setPicture, so the source's flag does not resize this box during the copy; a flag
  // already set here still does.
  autoSize_ = o.autoSize_;
}

}  // namespace platform
