#pragma once
// The text control of the forms: a RichDocument shown as its pages' text
// column (no page gaps of its own, no scroll bars: the windows keep their
// own), zoomed and scrolled by position, read-only or editable. Places,
// sizes and mouse positions are in twips like every control's; the
// document's measures are twips at 100 %.
//
// Events are raised synchronously, also for changes made by code: Change
// after every change of the text, SelChange after every move of the caret
// or the selection, VScroll after every change of the scroll position. A
// click on a link field (a field of a kind other than 0) raises LinkClick
// with its number, kind and data; the pointer over any field raises
// FieldHover, whose handler may choose the pointer shape; a click on a
// picture raises ObjectClick. A picture that cannot be shown raises Error
// (richerror::PictureNotShown); unless its handler sets CancelDisplay the
// control shows the description in a box.
#include "platform/forms/control.h"
#include "platform/richtext/richdocument.h"

#include <algorithm>
#include <optional>

namespace platform {

class RichTextView;

namespace richerror {
constexpr int PictureNotShown = 20057;
}

// Pointer shapes of the text control: 0 the text pointer, 1 the arrow, 2 and
// 12 the pointing hand (links); other values as the forms' shapes.
namespace richpointer {
constexpr int Text = 0, Arrow = 1, SoundLink = 2, Link = 12;
}

class RichTextControl : public Control {
public:
  explicit RichTextControl(Visual& container);
  ~RichTextControl() override;

  RichDocument& document() { return document_; }
  const RichDocument& document() const { return document_; }

  // Zoom in percent, 10 to 400.
  int Zoom() const { return zoom_; }
  void setZoom(int percent);
  // Twips of the document from its top to the top of the view.
  double ScrollPosition() const { return scroll_; }
  // Cut to 0 .. the last position that still fills the view.
  void setScrollPosition(double twips);
  double maxScrollPosition() const;
  // With whole pages the text's last page counts at its full height, so
  // that any line of it can be scrolled to the top (as a page view does);
  // otherwise the scrolling ends with the last line.
  bool WholePages() const { return wholePages_; }
  void setWholePages(bool whole);
  // 0: the pupil may edit; any other value: read-only (the caret and the
  // selection still move).
  int EditMode() const { return editMode_; }
  void setEditMode(int mode);
  // The most characters the pupil may type or paste (0: no limit); text
  // set by code is not cut.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length) { maxLength_ = std::max(0, length); }
  // Refuses every way the pupil could paste: the paste keys, the selection's
  // middle click and dropped text.
  bool PasteRefused() const { return pasteRefused_; }
  void setPasteRefused(bool refused) { pasteRefused_ = refused; }
  // The selection only lays a background behind the text, which keeps its
  // own colours (an answer marked letter by letter, shown selected).
  bool SelectionKeepsColors() const { return selectionKeepsColors_; }
  void setSelectionKeepsColors(bool keep);
  // One line that never wraps: the page is made as wide as any text needs
  // and the view scrolls sideways to keep the caret in sight. Set it after
  // the page layout (the layout's width is replaced).
  bool SingleLine() const { return singleLine_; }
  void setSingleLine(bool single);
  // Twips of the document from its left edge to the view's (single line).
  double SideScrollPosition() const { return scrollX_; }
  // While held the control is not redrawn (filling a text in many steps).
  bool Hold() const { return hold_; }
  void setHold(bool hold);
  // 3 fixed; 2 dragging with the mouse moves the control, 0 resizes it;
  // FrameChanged follows the release.
  int FrameMode() const { return frameMode_; }
  void setFrameMode(int mode) { frameMode_ = mode; }
  // Scrolls so that the named target stands at the top; false when it is not there.
  bool ScrollToTarget(const QString& name);
  // Scrolls as little as needed to show the caret.
  void ScrollToCaret();

  // Positions and places in the control's twips (mouse events give these).
  int PositionAt(float X, float Y) const;   // nearest caret position, -1 beside or below the text
  int CharacterAt(float X, float Y) const;  // -1 when no character is there
  QRectF PlaceOf(int position) const;       // the caret's rectangle at a position
  QRectF LineRect(int line) const;          // a line's rectangle (lines from 1)
  // The caret's place in the control's pixels.
  QPoint CaretPixel() const;

  std::function<void()> Change;
  std::function<void()> SelChange;
  std::function<void()> VScroll;
  std::function<void(int FieldId, int Kind, const QString& Data)> LinkClick;
  std::function<void(int FieldId, int& Pointer)> FieldHover;
  std::function<void(int ObjectId)> ObjectClick;
  std::function<void(int Number, const QString& Description, int& CancelDisplay)> Error;
  std::function<void()> FrameChanged;

  // A control array's Load: the page layout, default look and view settings
  // (not the text).
  void copyPropertiesFrom(const Control& other) override;
  bool takesText() const override { return true; }

protected:
  int ownScaleMode() const override;
  void appearanceChanged() override;
  void placed(bool sizeChanged) override;

private:
  friend class RichTextView;
  QPointF toDocument(QPointF controlTwips) const;
  QPointF fromDocument(QPointF documentTwips) const;
  double viewHeight() const;  // document twips the view shows
  double viewWidth() const;
  // Single line: the sideways scroll that shows the caret and as much of
  // the line as fits.
  void keepCaretInLine();
  void redraw();

  RichDocument document_;
  RichTextView* view_;
  int zoom_ = 100;
  double scroll_ = 0;
  int editMode_ = 0;
  int maxLength_ = 0;
  bool hold_ = false;
  int frameMode_ = 3;
  bool wholePages_ = false;
  bool pasteRefused_ = false;
  bool singleLine_ = false;
  bool selectionKeepsColors_ = false;
  double scrollX_ = 0;
  std::int32_t shownForeColor_;
  platform::Font shownFont_;
};

// The text selected on the desktop, which an editable control's middle click
// pastes (the X11 primary selection; none where the desktop keeps none).
// Tests on a screen that keeps none give it here; nullopt asks the desktop.
void setDesktopSelectionForTests(std::optional<QString> text);

}  // namespace platform
