#pragma once
// The widget of a RichTextControl: draws the document at the control's zoom
// and scroll position and turns the pupil's mouse, wheel, keys and
// input-method text into caret moves, edits and the control's events. The
// forms' event routing has raised the key and mouse events (and let their
// handlers cancel keys) before the widget acts on them.
#include <QWidget>

namespace platform {

class RichTextControl;

class RichTextView : public QWidget {
public:
  explicit RichTextView(QWidget* parent);
  void attach(RichTextControl* control) { control_ = control; }
  // Shows the pointer the control's MousePointer, or a field's hover, asks for.
  void applyPointer(int shape);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Text dropped from another program goes in where it falls, as a paste.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  QPointF documentPoint(QPointF pixels) const;
  int nearestPosition(QPointF pixels) const;
  bool editable() const;
  bool takesDrop(const QDropEvent& event) const;
  void type(const QString& text);
  bool move(QKeyEvent* event);
  void hover(QPointF pixels);

  RichTextControl* control_ = nullptr;
  bool selecting_ = false;
  bool dragged_ = false;
  int anchor_ = 0;
  QPointF pressedAt_;
  // Frame moves and resizes: where the press was, on the screen, and the
  // control's place then.
  bool framing_ = false;
  QPoint frameGrab_;
  QRectF frameStart_;
  int hoveredField_ = 0;
  bool settingCursor_ = false;
};

}  // namespace platform
