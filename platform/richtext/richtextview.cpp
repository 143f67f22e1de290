/*
 * Turns a widget's mouse, wheel, key, drop and input-method events into edits, selections and
 * scrolling on a text control's document, and paints that document. The widget keeps no text: it
 * reads and changes everything through control_, and the handlers that use it check it for null
 * first. Typed, pasted, dropped and committed text all passes through type(), which applies the
 * edit mode, the one-line rule and the length limit. A left press starts a frame drag or a
 * selection, and the moves and the release then follow the flags it set.
 */
#include "platform/richtext/richtextview.h"

#include "platform/drawing/colorvalue.h"
#include "platform/forms/mousepointers.h"
#include "platform/forms/twips.h"
#include "platform/richtext/richtextcontrol.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>

namespace platform {

namespace {

// One turn step of the wheel scrolls three lines of 12-point text.
constexpr double wheelStepTwips = 3 * 276;

}  // namespace

RichTextView::RichTextView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Qt does not clear the background of such a widget, so paintEvent() has to fill the whole area
  // itself before it draws.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves arrive only while a button is down, and hover() would not run.
  setMouseTracking(true);
  setCursor(Qt::IBeamCursor);
  setAcceptDrops(true);
}

bool RichTextView::event(QEvent* event) {
  // The control's MousePointer sets a cursor of the forms' shapes; the text
  // control's own shapes replace it.
  if (event->type() == QEvent::CursorChange && control_ && !settingCursor_) applyPointer(control_->MousePointer());
  return QWidget::event(event);
}

// setCursor() itself raises CursorChange, which event() answers by calling this method. The flag
// breaks that circle, and it also keeps a shape chosen by a FieldHover handler from being replaced
// at once by the control's own.
void RichTextView::applyPointer(int shape) {
  settingCursor_ = true;
  switch (shape) {
    case richpointer::Text: setCursor(Qt::IBeamCursor); break;
    case richpointer::Arrow: setCursor(Qt::ArrowCursor); break;
    case richpointer::SoundLink:
    case richpointer::Link: setCursor(Qt::PointingHandCursor); break;
    default: setCursor(cursorForShape(shape)); break;
  }
  settingCursor_ = false;
}

QPointF RichTextView::documentPoint(QPointF pixels) const {
  return control_->toDocument({twipsFromPixelsX(pixels.x()), twipsFromPixelsY(pixels.y())});
}

namespace {
// While this holds a text it stands in for the desktop's selection, so a test of the middle click
// does not depend on what is selected on the machine. Setting it to nullopt brings the real
// selection back.
std::optional<QString> selectionForTests;
QString desktopSelection() {
  return selectionForTests ? *selectionForTests : QApplication::clipboard()->text(QClipboard::Selection);
}
}  // namespace

void setDesktopSelectionForTests(std::optional<QString> text) { selectionForTests = std::move(text); }

// Gives a position for points outside the text too, so that a drag past an edge keeps selecting.
// With a text 1000 high, a point at 5000 is taken as 999, on the last line. The inner max keeps
// the upper bound from falling below 0, which std::clamp does not allow, and a point without a
// position counts as the end.
int RichTextView::nearestPosition(QPointF pixels) const {
  const RichDocument& doc = control_->document();
  QPointF at = documentPoint(pixels);
  at.setX(std::clamp(at.x(), 0.0, doc.pageLayout().width));
  at.setY(std::clamp(at.y(), 0.0, std::max(0.0, doc.textHeight() - 1)));
  const int position = doc.positionAt(at);
  return position < 0 ? doc.length() : position;
}

bool RichTextView::editable() const { return control_->EditMode() == 0 && control_->Enabled(); }

void RichTextView::paintEvent(QPaintEvent*) {
  if (!control_) return;
  QPainter painter(this);
  painter.fillRect(rect(), colorFromRgbValue(control_->BackColor()));
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  // The painter is set up to take document twips. At zoom 200 and 15 twips a pixel the scale is
  // 2/15, so 15 twips cover two pixels. The translation comes after the scale, so the scroll
  // positions count in document twips as well.
  const double zoom = control_->Zoom() / 100.0;
  painter.scale(zoom / TwipsPerPixelX(), zoom / TwipsPerPixelY());
  painter.translate(-control_->SideScrollPosition(), -control_->ScrollPosition());
  const QRectF area(control_->SideScrollPosition(), control_->ScrollPosition(), width() * TwipsPerPixelX() / zoom,
                    control_->viewHeight());
  const RichDocument& doc = control_->document();
  // -1 stands for no caret: it is drawn only where typing would have an effect.
  const int caret = hasFocus() && editable() ? doc.caretPosition() : -1;
  doc.draw(painter, area, {doc.selStart(), doc.selLength(), control_->SelectionKeepsColors()}, caret);
}

void RichTextView::mousePressEvent(QMouseEvent* event) {
  if (!control_) return;
  pressedAt_ = event->position();
  dragged_ = false;
  if (event->button() != Qt::LeftButton) return;
  if (control_->FrameMode() == 0 || control_->FrameMode() == 2) {
    framing_ = true;
    // The grab point is global because the widget moves under the pointer during the drag, which
    // would shift local points. The starting rectangle is kept so that each move is worked out
    // from it and rounding does not add up.
    frameGrab_ = event->globalPosition().toPoint();
    frameStart_ = QRectF(control_->Left(), control_->Top(), control_->Width(), control_->Height());
    return;
  }
  RichDocument& doc = control_->document();
  const int position = nearestPosition(event->position());
  const int caret = doc.caretPosition();
  // The anchor is the end of the selection opposite the caret. With 3 to 7 selected and the caret
  // at 7 it is 3, so a Shift press at 10 selects 3 to 10. Without Shift the anchor moves to the
  // pressed position and the selection becomes empty.
  anchor_ = caret == doc.selStart() ? doc.selStart() + doc.selLength() : doc.selStart();
  if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = position;
  selecting_ = true;
  doc.selectFrom(anchor_, position);
  setFocus(Qt::MouseFocusReason);
}

void RichTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click places the caret as a press does; the control's DblClick
  // handlers decide what else it means. Where the pupil may edit, it then
  // selects the word there, as a text box does.
  mousePressEvent(event);
  if (!control_ || event->button() != Qt::LeftButton || framing_ || !editable()) return;
  RichDocument& doc = control_->document();
  QTextCursor c(&doc.textDocument());
  c.setPosition(doc.caretPosition());
  c.select(QTextCursor::WordUnderCursor);
  if (!c.hasSelection()) return;
  // Ends the selection the press began. Otherwise a small move would stretch the word's selection
  // from the old anchor, and the release would count as another click on a link or picture.
  selecting_ = false;
  doc.selectFrom(c.selectionStart(), c.selectionEnd());
}

void RichTextView::mouseMoveEvent(QMouseEvent* event) {
  if (!control_) return;
  if (framing_ && (event->buttons() & Qt::LeftButton)) {
    const QPoint delta = event->globalPosition().toPoint() - frameGrab_;
    const double dx = twipsFromPixelsX(delta.x()), dy = twipsFromPixelsY(delta.y());
    // Mode 2 moves the control; the other framing mode keeps the top left corner and changes the
    // size, down to 150 twips each way.
    if (control_->FrameMode() == 2)
      control_->Move(frameStart_.left() + dx, frameStart_.top() + dy);
    else
      control_->Move(frameStart_.left(), frameStart_.top(), std::max(150.0, frameStart_.width() + dx),
                     std::max(150.0, frameStart_.height() + dy));
    return;
  }
  if (selecting_ && (event->buttons() & Qt::LeftButton)) {
    // Under three pixels the press still counts as a click. Once past that, dragged_ stays set
    // until the next press, so a drag that comes back to its start still selects and does not open
    // a link.
    if ((event->position() - pressedAt_).manhattanLength() >= 3) dragged_ = true;
    if (dragged_) control_->document().selectFrom(anchor_, nearestPosition(event->position()));
    return;
  }
  if (event->buttons() == Qt::NoButton) hover(event->position());
}

void RichTextView::hover(QPointF pixels) {
  const RichDocument& doc = control_->document();
  // characterUnder() may find nothing, unlike nearestPosition(), so the blank space beside a line
  // does not count as the field nearest to it.
  const int character = doc.characterUnder(documentPoint(pixels));
  const int field = character >= 0 ? doc.fieldAt(character) : 0;
  if (field == 0) {
    // The control's own pointer is put back once, on leaving a field, and not at each move over
    // plain text.
    if (hoveredField_ != 0) applyPointer(control_->MousePointer());
    hoveredField_ = 0;
    return;
  }
  hoveredField_ = field;
  int shape = control_->MousePointer();
  if (control_->FieldHover) control_->FieldHover(field, shape);
  applyPointer(shape);
}

void RichTextView::mouseReleaseEvent(QMouseEvent* event) {
  if (!control_) return;
  // The middle click pastes the desktop's selection where it falls, as
  // the paste keys paste the clipboard at the caret.
  if (event->button() == Qt::MiddleButton) {
    if (!editable() || control_->PasteRefused()) return;
    const QString selection = desktopSelection();
    if (selection.isEmpty()) return;
    control_->document().setSelStart(nearestPosition(event->position()));
    type(selection);
    return;
  }
  if (framing_) {
    framing_ = false;
    if (control_->FrameChanged) control_->FrameChanged();
    return;
  }
  const bool wasSelecting = selecting_;
  selecting_ = false;
  // Links and pictures answer a plain left click only, not the end of a drag or the second release
  // of a double click that selected a word.
  if (!wasSelecting || dragged_ || event->button() != Qt::LeftButton) return;
  const RichDocument& doc = control_->document();
  const int character = doc.characterUnder(documentPoint(event->position()));
  if (character < 0) return;
  // A link takes the click even when LinkClick has no handler, and a picture inside it is then not
  // reported. A field of kind 0 is no link and lets the click through to the picture.
  if (const int field = doc.fieldAt(character)) {
    const auto info = doc.field(field);
    if (info && info->kind != 0) {
      if (control_->LinkClick) control_->LinkClick(field, info->kind, info->data);
      return;
    }
  }
  if (const int picture = doc.pictureAt(character); picture && control_->ObjectClick) control_->ObjectClick(picture);
}

bool RichTextView::takesDrop(const QDropEvent& event) const {
  return control_ && editable() && !control_->PasteRefused() && event.mimeData() && event.mimeData()->hasText();
}

// Qt sends the later moves and the drop only if the enter event was accepted, so it must get the
// same answer as a move.
void RichTextView::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void RichTextView::dragMoveEvent(QDragMoveEvent* event) {
  if (!takesDrop(*event)) {
    event->ignore();
    return;
  }
  // A copy: the program the text comes from keeps it.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void RichTextView::dropEvent(QDropEvent* event) {
  if (!takesDrop(*event)) {
    event->ignore();
    return;
  }
  control_->document().setSelStart(nearestPosition(event->position()));
  type(event->mimeData()->text());
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void RichTextView::wheelEvent(QWheelEvent* event) {
  if (!control_) return;
  const double steps = event->angleDelta().y() / 120.0;
  // One step is 120 units, and a turn away from the user is positive, so it is subtracted to
  // scroll up. Finer wheels send parts of a step: 60 units scroll 414 twips.
  control_->setScrollPosition(control_->ScrollPosition() - steps * wheelStepTwips);
  event->accept();
}

// Replaces the selection with the text, so an empty text deletes what is selected; cutting relies
// on this.
void RichTextView::type(const QString& text) {
  if (!editable()) return;
  RichDocument& doc = control_->document();
  QString typed = text;
  // A pasted text keeps to the one line.
  if (control_->SingleLine()) typed.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
  if (const int limit = control_->MaxLength(); limit > 0) {
    // The selected characters are about to go, so their room counts as free. Text set by code may
    // exceed the limit: with a limit of 4 and 12 characters, 3 of them selected, the room is -5. A
    // letter is then refused, but an empty text passes, so cutting still works.
    const int room = limit - (doc.length() - doc.selLength());
    if (room <= 0 && !typed.isEmpty()) return;
    typed.truncate(std::max(0, room));
  }
  doc.setSelText(typed);
  control_->ScrollToCaret();
}

// Returns true if the key was one that moves the caret. The anchor is set before the caret with
// KeepAnchor, so the cursor starts with the document's selection in its own direction, and Shift
// moves just the caret end.
bool RichTextView::move(QKeyEvent* event) {
  RichDocument& doc = control_->document();
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const int caret = doc.caretPosition();
  const int anchor = caret == doc.selStart() ? doc.selStart() + doc.selLength() : doc.selStart();
  QTextCursor c(&doc.textDocument());
  c.setPosition(anchor);
  c.setPosition(caret, QTextCursor::KeepAnchor);
  const auto mode = shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
  switch (event->key()) {
    case Qt::Key_Left: c.movePosition(ctrl ? QTextCursor::PreviousWord : QTextCursor::Left, mode); break;
    case Qt::Key_Right: c.movePosition(ctrl ? QTextCursor::NextWord : QTextCursor::Right, mode); break;
    case Qt::Key_Up: c.movePosition(QTextCursor::Up, mode); break;
    case Qt::Key_Down: c.movePosition(QTextCursor::Down, mode); break;
    case Qt::Key_Home: c.movePosition(ctrl ? QTextCursor::Start : QTextCursor::StartOfLine, mode); break;
    case Qt::Key_End: c.movePosition(ctrl ? QTextCursor::End : QTextCursor::EndOfLine, mode); break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const QRectF place = doc.caretRect(caret);
      const double step = event->key() == Qt::Key_PageDown ? control_->viewHeight() : -control_->viewHeight();
      QPointF target(place.center().x(), std::clamp(place.center().y() + step, 0.0, doc.textHeight() - 1));
      const int position = doc.positionAt(target);
      c.setPosition(position < 0 ? (step > 0 ? doc.length() : 0) : position, mode);
      // The view scrolls by the same step as the caret, which keeps the caret at about the same
      // height in the window. If no position was found at the target, the caret has gone to the
      // end or the start of the text, by direction.
      control_->setScrollPosition(control_->ScrollPosition() + step);
      break;
    }
    default: return false;
  }
  doc.selectFrom(c.anchor(), c.position());
  control_->ScrollToCaret();
  return true;
}

void RichTextView::keyPressEvent(QKeyEvent* event) {
  if (!control_) return;
  RichDocument& doc = control_->document();
  // Movement comes before any check of the edit mode, so the caret can also be moved and text
  // selected in read-only text.
  if (move(event)) return;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const int key = event->key();
  if (ctrl && key == Qt::Key_A) {
    doc.select(0, doc.length());
    return;
  }
  if ((ctrl && (key == Qt::Key_C || key == Qt::Key_Insert)) || (ctrl && key == Qt::Key_X) ||
      (shift && key == Qt::Key_Delete)) {
    if (doc.selLength() > 0) QApplication::clipboard()->setText(doc.selText());
    // In read-only text type() returns without a change, so the cut keys copy and leave the text
    // as it is. Shift+Delete is dealt with here, before the plain Delete below could take it.
    if (key == Qt::Key_X || key == Qt::Key_Delete) type(QString());
    return;
  }
  // Every paste key the desktops know, Ctrl+Shift+V among them.
  if (event->matches(QKeySequence::Paste) || (ctrl && key == Qt::Key_V) || (shift && key == Qt::Key_Insert) ||
      key == Qt::Key_Paste) {
    if (!control_->PasteRefused()) type(QApplication::clipboard()->text());
    return;
  }
  if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    if (!editable()) return;
    if (doc.selLength() == 0) {
      const int caret = doc.caretPosition();
      if (key == Qt::Key_Backspace && caret > 0) doc.replace(caret - 1, 1, QString());
      else if (key == Qt::Key_Delete && caret < doc.length()) doc.replace(caret, 1, QString());
    } else {
      doc.setSelText(QString());
    }
    control_->ScrollToCaret();
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // A key handler that cancelled the Enter character leaves no text with
    // the key: no line break then.
    if (!event->text().isEmpty() && !control_->SingleLine()) type(QStringLiteral("\n"));
    return;
  }
  const QString text = event->text();
  // Control characters such as Tab and Escape are not printable and go on to QWidget, which leaves
  // them to the parent. The test for empty text is needed because all_of is true for an empty
  // string.
  if (!text.isEmpty() && !ctrl && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })) {
    type(text);
    return;
  }
  QWidget::keyPressEvent(event);
}

void RichTextView::inputMethodEvent(QInputMethodEvent* event) {
  if (control_ && !event->commitString().isEmpty()) type(event->commitString());
  event->accept();
}

QVariant RichTextView::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (!control_) return QWidget::inputMethodQuery(query);
  switch (query) {
    case Qt::ImEnabled: return editable();
    case Qt::ImCursorRectangle: {
      const QRectF place = control_->PlaceOf(control_->document().caretPosition());
      // The input method places its own window by this rectangle, so it is given in the widget's
      // pixels, one pixel wide like a caret.
      return QRectF(pixelsFromTwipsX(place.left()), pixelsFromTwipsY(place.top()), 1, pixelsFromTwipsY(place.height()));
    }
    default: return QWidget::inputMethodQuery(query);
  }
}

void RichTextView::focusInEvent(QFocusEvent* event) {
  // The caret is painted only with the focus, so gaining or losing it needs a repaint.
  update();
  QWidget::focusInEvent(event);
}

void RichTextView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace platform
