/*
 * Plays input to widgets by building Qt events and delivering them synchronously, so handlers have
 * run when a helper returns. The key, text and click helpers send straight to the given widget;
 * desktopClick enters at the window, and activate runs the event loop. The log is one list that
 * outlives a test until reset clears it.
 */
#include "platform/forms/formtesting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

// Marks an event as the window system's (QEvent names this class its
// friend for the test tools).
class QSpontaneKeyEvent {
public:
  static void setSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

namespace platform::formtesting {

QStringList& log() {
  static QStringList entries;
  return entries;
}

void reset() {
  forms::unloadAll();
  forms::collectUnloaded();
  // Cleared last, so entries that forms write while they unload are dropped too.
  log().clear();
}

void typeKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  QCoreApplication::sendEvent(widget, &release);
}

void holdKey(QWidget* widget, int qtKey, int repeats, const QString& text, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
  for (int i = 0; i < repeats; ++i) {
    // The final true marks a repeat: with repeats = 2 the widget gets three presses and three
    // releases, and only the first press and last release are unmarked.
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers, text, true);
    QCoreApplication::sendEvent(widget, &up);
    QKeyEvent again(QEvent::KeyPress, qtKey, modifiers, text, true);
    QCoreApplication::sendEvent(widget, &again);
  }
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  QCoreApplication::sendEvent(widget, &release);
}

void commitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, QPoint at, Qt::MouseButton button) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  // The button state is the one after the event, so the release lists none as held.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

void desktopClick(QWidget* widget, QPoint at) {
  QWidget* top = widget->window();
  QWindow* window = top->windowHandle();
  // A top-level widget has no QWindow before its native window exists; the click is then dropped
  // silently.
  if (!window) return;
  const QPointF local(widget->mapTo(top, at));
  const QPointF global(widget->mapToGlobal(at));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, local, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // sendEvent would clear the spontaneous mark, so notify is called directly.
    qApp->notify(window, &event);
  }
}

void activate(QWidget* widget) {
  QWidget* window = widget->window();
  window->activateWindow();
  // Gives up quietly after 100 passes, so the window may still be inactive on return.
  for (int pass = 0; pass < 100 && QApplication::activeWindow() != window; ++pass)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform::formtesting
