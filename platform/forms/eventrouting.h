#pragma once
// Turns the widgets' Qt events into the forms' and controls' events: keys
// (key-down as virtual-key numbers, key-press as cp1252 characters, both
// rewritable or swallowed, the form first when it previews keys), text from
// the input method one character at a time through the same key-press
// handlers, mouse events in the control's units, focus, and manual drags.
#include <QObject>

class QWidget;
class QKeyEvent;
class QMouseEvent;
class QInputMethodEvent;

namespace platform {

class Control;
class Form;

class EventRouting : public QObject {
public:
  static void attach(QWidget* widget, Form* form);
  static void attach(QWidget* widget, Control* control);
  static void detach(QWidget* widget);
  static Control* controlOf(QWidget* widget);
  static Form* formOf(QWidget* widget);

  // A window that is no form (a message or input box) holds its input
  // while it comes up and for the new-window moment after, as a shown form
  // does: a key typed ahead (the Return after the click that asked the
  // question) never answers it unseen. Before its show.
  static void holdInputWhileAppearing(QWidget* window);
  // The window (a form or such a box) holds its input now.
  static bool holdsInput(const QWidget* window);

  // Manual drag and drop.
  static void beginDrag(Control& source);
  static void endDrag(bool drop);
  static Control* dragSource();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  static EventRouting& instance();
  bool keyPress(QWidget* widget, QKeyEvent* event);
  bool keyRelease(QWidget* widget, QKeyEvent* event);
  bool inputMethod(QWidget* widget, QInputMethodEvent* event);
  bool mouse(QWidget* widget, QMouseEvent* event);
  void dragMove(QPoint global);
  void dropAt(QPoint global);
};

}  // namespace platform
