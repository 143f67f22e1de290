/*
 * Keeps the place, colours, font and state of a form or control in its own fields and passes them
 * on to the Qt widget. The fields hold the values in scale units, so reading them back gives no
 * pixel rounding. The widget may be missing or already destroyed; setters then still store their
 * value. Derived classes react through placed and appearanceChanged.
 */
#include "platform/forms/visual.h"

#include "platform/forms/mousepointers.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"

#include <cmath>

namespace platform {

Visual::Visual(QWidget* widget)
    : backColor_(vbcolor::ButtonFace), foreColor_(vbcolor::WindowText), widget_(widget) {}

Visual::~Visual() = default;

int Visual::childScaleMode() const { return scale::Twips; }

void Visual::Move(double left, double top, double width, double height) {
  const bool sized = width != width_ || height != height_;
  const bool moved = left != left_ || top != top_;
  left_ = left;
  top_ = top;
  width_ = std::max(0.0, width);
  height_ = std::max(0.0, height);
  // The fields are stored first because pixelGeometry reads them; placed runs last, when the
  // widget has its new rectangle.
  if (widget_ && (sized || moved)) applyGeometry(pixelGeometry());
  if (sized || moved) placed(sized);
}

void Visual::applyGeometry(const QRect& pixels) { widget_->setGeometry(pixels); }

// At 96 dpi, left 100 and width 100 twips give x 7 and right edge 13, so 6 pixels wide; rounding
// the width alone would give 7 and overlap a neighbour at 200.
QRect Visual::pixelGeometry() const {
  const int mode = placementScaleMode();
  const auto px = [mode](double v, bool h) { return static_cast<int>(std::lround(toPixels(v, mode, h))); };
  const int x = px(left_, true), y = px(top_, false);
  // Right and bottom edges are rounded on their own, so neighbours meet.
  return QRect(x, y, px(left_ + width_, true) - x, px(top_ + height_, false) - y);
}

// Writes the fields directly, not through Move, so the widget is not resized again and placed is
// not called.
void Visual::adoptPixelSize(QSize pixels) {
  const int mode = placementScaleMode();
  width_ = fromPixels(pixels.width(), mode, true);
  height_ = fromPixels(pixels.height(), mode, false);
}

void Visual::adoptPixelPosition(QPoint pixels) {
  const int mode = placementScaleMode();
  left_ = fromPixels(pixels.x(), mode, true);
  top_ = fromPixels(pixels.y(), mode, false);
}

// Asks for the widget's own hidden flag: a child not hidden itself counts as visible even while
// its parent is hidden.
bool Visual::Visible() const { return widget_ && !widget_->isHidden(); }

void Visual::setVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

void Visual::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

void Visual::setToolTipText(const QString& text) {
  toolTip_ = text;
  if (widget_) widget_->setToolTip(text);
}

void Visual::setBackColor(std::int32_t color) {
  backColor_ = color;
  appearanceChanged();
  if (widget_) widget_->update();
}

void Visual::setForeColor(std::int32_t color) {
  foreColor_ = color;
  appearanceChanged();
  if (widget_) widget_->update();
}

// The widget gets the font before appearanceChanged, so an override already finds it there.
void Visual::setFont(const platform::Font& font) {
  font_ = font;
  if (widget_) widget_->setFont(toQFont(font_));
  appearanceChanged();
}

void Visual::setFontName(const QString& name) { auto f = font_; f.Name = name; setFont(f); }
void Visual::setFontSize(double size) { auto f = font_; f.Size = size; setFont(f); }
void Visual::setFontBold(bool bold) { auto f = font_; f.Bold = bold; setFont(f); }
void Visual::setFontItalic(bool italic) { auto f = font_; f.Italic = italic; setFont(f); }
void Visual::setFontUnderline(bool underline) { auto f = font_; f.Underline = underline; setFont(f); }

void Visual::setMousePointer(int shape) {
  mousePointer_ = shape;
  if (!widget_) return;
  // Shape 0 drops the widget's own cursor, so it shows its parent's.
  if (shape == 0) widget_->unsetCursor();
  else widget_->setCursor(cursorForShape(shape));
}

void Visual::Refresh() {
  if (widget_) widget_->repaint();
}

}  // namespace platform
