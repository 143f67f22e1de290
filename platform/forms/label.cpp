/*
 * Draws a caption on a painted widget and, with AutoSize on, resizes the control to suit it.
 * Setters store their value, call fit() when the size may depend on it, and request a repaint when
 * the look does. fit() measures the same displayText() that draw() paints, so removed access-key
 * marks take no room. Moving the control can come back through placed(), and fitting_ stops that
 * from starting a second fit.
 */
#include "platform/forms/label.h"

#include "platform/forms/paintedwidget.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"

#include <QPainter>

namespace platform {

Label::Label(Visual& container) : Control(container, new PaintedWidget(container.clientWidget())) {
  view_ = static_cast<PaintedWidget*>(widget());
  view_->paint = [this](QPainter& p) { draw(p); };
  foreColor_ = vbcolor::ButtonText;
}

// Setting the same caption again raises no Change. Otherwise Change comes last, so a handler
// already sees the new caption and fitted size.
void Label::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  fit();
  view_->update();
  if (Change) Change();
}

void Label::setAlignment(int alignment) { alignment_ = alignment; view_->update(); }
void Label::setAutoSize(bool on) { autoSize_ = on; fit(); }
void Label::setWordWrap(bool on) { wordWrap_ = on; fit(); view_->update(); }
void Label::setBackStyle(int style) { backStyle_ = style; view_->update(); }
void Label::setBorderStyle(int style) { borderStyle_ = style; fit(); view_->update(); }
void Label::setUseMnemonic(bool on) { useMnemonic_ = on; fit(); view_->update(); }

QString Label::displayText() const {
  if (!useMnemonic_) return caption_;
  QString out;
  for (qsizetype i = 0; i < caption_.size(); ++i) {
    // Skips the mark and lets the next character through, even another "&": "A && &B" becomes "A &
    // B". A lone "&" at the end is dropped.
    if (caption_.at(i) == u'&' && i + 1 < caption_.size()) ++i;
    else if (caption_.at(i) == u'&') continue;
    out += caption_.at(i);
  }
  return out;
}

void Label::placed(bool sizeChanged) {
  if (sizeChanged && !fitting_) fit();
}

void Label::fit() {
  if (!autoSize_ || fitting_) return;
  fitting_ = true;
  // Measured in twips; the label's own units may be pixels.
  const int mode = placementScaleMode();
  const auto twipsOf = [mode](double v, bool h) { return fromPixels(toPixels(v, mode, h), scale::Twips, h); };
  const auto unitsOf = [mode](double t, bool h) { return fromPixels(toPixels(t, scale::Twips, h), mode, h); };
  // One pixel of border on each side; at 15 twips to the pixel that is 30.
  const double border = borderStyle_ ? 2 * TwipsPerPixelX() : 0;
  const TextFont font = toTextFont(font_);
  const QString text = displayText();
  if (wordWrap_) {
    const int wrap = static_cast<int>(twipsOf(Width(), true) - border);
    // A width of 0 is what the one-line branch passes, so a very narrow label must still ask for
    // at least 1.
    const TextExtent extent = textMeasurer().measure(font, text, std::max(1, wrap));
    Move(Left(), Top(), Width(), unitsOf(extent.height + border, false));
  } else {
    const TextExtent extent = textMeasurer().measure(font, text, 0);
    Move(Left(), Top(), unitsOf(extent.width + border, true), unitsOf(extent.height + border, false));
  }
  fitting_ = false;
}

void Label::draw(QPainter& painter) {
  const QRect area = view_->rect();
  if (backStyle_ == 1) painter.fillRect(area, colorFromRgbValue(backColor_));
  QRect inner = area;
  if (borderStyle_) {
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence the
    // shrink by 1 to stay within the widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    inner = area.adjusted(1, 1, -1, -1);
  }
  painter.setFont(toQFont(font_));
  painter.setPen(colorFromRgbValue(Enabled() ? foreColor_ : vbcolor::ButtonShadow));
  int flags = Qt::AlignTop;
  flags |= alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  // A label of fixed size wraps even with WordWrap off; only an AutoSize label without WordWrap
  // stays unwrapped.
  if (wordWrap_ || !autoSize_) flags |= Qt::TextWordWrap;
  QString text = displayText();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  painter.drawText(inner, flags, text);
}

void Label::copyPropertiesFrom(const Control& other) {
  const auto& o = static_cast<const Label&>(other);
  alignment_ = o.alignment_;
  wordWrap_ = o.wordWrap_;
  backStyle_ = o.backStyle_;
  borderStyle_ = o.borderStyle_;
  useMnemonic_ = o.useMnemonic_;
  caption_ = o.caption_;
  Control::copyPropertiesFrom(other);
  // Copied after the base properties, so a label that had AutoSize off is not refitted before they
  // are all in place.
  autoSize_ = o.autoSize_;
  fit();
}

}  // namespace platform
