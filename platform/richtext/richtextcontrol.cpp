#include "platform/richtext/richtextcontrol.h"

#include "platform/drawing/colorvalue.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"
#include "platform/richtext/richtextview.h"
#include "platform/runtime/messagebox.h"

#include <algorithm>

namespace platform {

namespace {

RichTextView* makeView(Visual& container) { return new RichTextView(container.clientWidget()); }

}  // namespace

// The view is made for the base class before document_ exists, so it is attached only in the body,
// once the members are built.
RichTextControl::RichTextControl(Visual& container)
    : Control(container, makeView(container)), view_(static_cast<RichTextView*>(widget())) {
  backColor_ = vbcolor::White;
  foreColor_ = vbcolor::Black;
  // The last colour and font handed to the document; appearanceChanged compares with them to see
  // what is new.
  shownForeColor_ = foreColor_;
  shownFont_ = font_;
  document_.setDefaultFormat({.fontName = font_.Name, .fontSize = font_.Size, .bold = font_.Bold,
                              .italic = font_.Italic, .underline = font_.Underline,
                              .strikethrough = font_.Strikethrough, .color = 0});
  view_->attach(this);
  document_.textChanged = [this] {
    if (Change) Change();
  };
  document_.selectionChanged = [this] {
    keepCaretInLine();
    if (SelChange) SelChange();
  };
  document_.changed = [this] {
    // A shorter text may leave the view beyond its end.
    if (scroll_ > maxScrollPosition()) setScrollPosition(scroll_);
    keepCaretInLine();
    redraw();
  };
  document_.pictureError = [this](const QString& description) {
    int cancel = 0;
    if (Error) Error(richerror::PictureNotShown, description, cancel);
    if (cancel == 0) MsgBox(description, msgbox::Exclamation, QStringLiteral("Virhe"));
  };
}

// The callbacks hold this control's address, so they are emptied first and nothing can call into a
// control that is being taken apart.
RichTextControl::~RichTextControl() {
  document_.textChanged = nullptr;
  document_.selectionChanged = nullptr;
  document_.changed = nullptr;
  document_.pictureError = nullptr;
  if (view_) view_->attach(nullptr);
}

void RichTextControl::copyPropertiesFrom(const Control& other) {
  Control::copyPropertiesFrom(other);
  // The cast is unchecked: other must be a RichTextControl too.
  const auto& o = static_cast<const RichTextControl&>(other);
  document_.setPageLayout(o.document_.pageLayout());
  document_.setDefaultFormat(o.document_.defaultFormat());
  setZoom(o.zoom_);
  setEditMode(o.editMode_);
  maxLength_ = o.maxLength_;
  pasteRefused_ = o.pasteRefused_;
  // Copied without setSingleLine, since the page layout taken over above already has the wide
  // page.
  singleLine_ = o.singleLine_;
  selectionKeepsColors_ = o.selectionKeepsColors_;
  frameMode_ = o.frameMode_;
  wholePages_ = o.wholePages_;
}

int RichTextControl::ownScaleMode() const { return scale::Twips; }

void RichTextControl::appearanceChanged() {
  // ForeColor colours the selection (or the text written next); Font is the
  // look of text that has none of its own.
  if (foreColor_ != shownForeColor_) {
    // Noted so that a later change of something else does not colour the selection again.
    shownForeColor_ = foreColor_;
    document_.formatSelection({.color = rgbValueFromColor(colorFromRgbValue(foreColor_))});
  }
  if (!(font_ == shownFont_)) {
    shownFont_ = font_;
    document_.setDefaultFormat({.fontName = font_.Name, .fontSize = font_.Size, .bold = font_.Bold,
                                .italic = font_.Italic, .underline = font_.Underline,
                                .strikethrough = font_.Strikethrough});
  }
  redraw();
}

void RichTextControl::placed(bool) {
  if (scroll_ > maxScrollPosition()) setScrollPosition(scroll_);
  keepCaretInLine();
}

namespace {
// Wider than any line a one-line box takes (about 17 metres).
constexpr double singleLineWidth = 1e6;
}  // namespace

void RichTextControl::setSingleLine(bool single) {
  singleLine_ = single;
  if (single) {
    PageLayout page = document_.pageLayout();
    page.width = singleLineWidth;
    document_.setPageLayout(page);
  }
  scrollX_ = 0;
  keepCaretInLine();
  redraw();
}

void RichTextControl::setSelectionKeepsColors(bool keep) {
  selectionKeepsColors_ = keep;
  redraw();
}

// Document twips across the view: at zoom 200 a view 3000 twips wide shows 1500 of them.
double RichTextControl::viewWidth() const {
  const int pixels = view_ ? view_->width() : 0;
  return twipsFromPixelsX(pixels) * 100.0 / zoom_;
}

void RichTextControl::keepCaretInLine() {
  if (!singleLine_) return;
  const double view = viewWidth(), before = scrollX_;
  const double caret = document_.caretRect(document_.caretPosition()).left();
  const double end = document_.caretRect(document_.length()).right() + document_.pageLayout().left;
  // Room for the caret behind the last letter.
  constexpr double slack = 60;
  // With a view of 3000 and the caret at 5000, the scroll becomes 5000 + 60 - 3000 = 2060.
  if (caret + slack > scrollX_ + view) scrollX_ = caret + slack - view;
  // Keeps the left margin in sight too: a caret at the line's start brings the scroll back to 0.
  if (caret - document_.pageLayout().left < scrollX_) scrollX_ = caret - document_.pageLayout().left;
  // No empty view beside a text that would fit.
  scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, end + slack - view));
  // The caret has the last word where the clamping has pushed it out of the view on the right.
  if (caret + slack > scrollX_ + view) scrollX_ = std::max(0.0, caret + slack - view);
  if (scrollX_ != before) redraw();
}

void RichTextControl::redraw() {
  if (view_ && !hold_) view_->update();
}

void RichTextControl::setZoom(int percent) {
  zoom_ = std::clamp(percent, 10, 400);
  // Zooming out makes the view cover more of the document, which lowers the maximum. Passing the
  // old position again is enough, as setScrollPosition cuts it.
  if (scroll_ > maxScrollPosition()) setScrollPosition(scroll_);
  redraw();
}

double RichTextControl::viewHeight() const {
  const int pixels = view_ ? view_->height() : 0;
  return twipsFromPixelsY(pixels) * 100.0 / zoom_;
}

// Three whole pages of 8000 twips in a view of 6000 give 24000 - 6000 = 18000. A page without a
// height is measured by its text, and a text shorter than the view gives 0.
double RichTextControl::maxScrollPosition() const {
  const PageLayout page = document_.pageLayout();
  const double height = wholePages_ && page.height > 0 ? document_.pageCount() * page.height : document_.textHeight();
  return std::max(0.0, height - viewHeight());
}

void RichTextControl::setWholePages(bool whole) {
  wholePages_ = whole;
  if (scroll_ > maxScrollPosition()) setScrollPosition(scroll_);
}

void RichTextControl::setScrollPosition(double twips) {
  const double position = std::clamp(twips, 0.0, maxScrollPosition());
  // A position that comes out the same after cutting raises no VScroll. When one is raised,
  // scroll_ already has the new value for the handler.
  if (position == scroll_) return;
  scroll_ = position;
  redraw();
  if (VScroll) VScroll();
}

void RichTextControl::setEditMode(int mode) {
  editMode_ = mode;
  redraw();
}

void RichTextControl::setHold(bool hold) {
  hold_ = hold;
  if (view_) view_->setUpdatesEnabled(!hold);
  // Does nothing when the hold begins; when it ends, this paints what was left out meanwhile.
  redraw();
}

// True means that the target exists. Near the end of the text the position is cut, and the target
// then stands below the top.
bool RichTextControl::ScrollToTarget(const QString& name) {
  const int position = document_.targetPosition(name);
  if (position < 0) return false;
  setScrollPosition(document_.caretRect(position).top());
  return true;
}

void RichTextControl::ScrollToCaret() {
  const QRectF caret = document_.caretRect(document_.caretPosition());
  if (caret.top() < scroll_) setScrollPosition(caret.top());
  else if (caret.bottom() > scroll_ + viewHeight()) setScrollPosition(caret.bottom() - viewHeight());
}

// The zoom is taken out before the scroll is added, because the scroll is in document twips: at
// zoom 200 and scroll 1000, y = 300 is 150 + 1000 = 1150. fromDocument undoes the steps in reverse
// order.
QPointF RichTextControl::toDocument(QPointF p) const {
  return {p.x() * 100.0 / zoom_ + scrollX_, p.y() * 100.0 / zoom_ + scroll_};
}

QPointF RichTextControl::fromDocument(QPointF p) const {
  return {(p.x() - scrollX_) * zoom_ / 100.0, (p.y() - scroll_) * zoom_ / 100.0};
}

int RichTextControl::PositionAt(float X, float Y) const { return document_.positionAt(toDocument({X, Y})); }

int RichTextControl::CharacterAt(float X, float Y) const { return document_.characterUnder(toDocument({X, Y})); }

QRectF RichTextControl::PlaceOf(int position) const {
  const QRectF place = document_.caretRect(position);
  return QRectF(fromDocument(place.topLeft()), fromDocument(place.bottomRight()));
}

QRectF RichTextControl::LineRect(int line) const {
  const QRectF place = document_.lineRect(line);
  // A null rectangle is returned as it is; converted, it would be moved by the scroll position.
  if (place.isNull()) return {};
  return QRectF(fromDocument(place.topLeft()), fromDocument(place.bottomRight()));
}

QPoint RichTextControl::CaretPixel() const {
  const QRectF place = PlaceOf(document_.caretPosition());
  return {pixelsFromTwipsX(place.left()), pixelsFromTwipsY(place.top())};
}

}  // namespace platform
