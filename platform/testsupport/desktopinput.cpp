/*
 * Builds mouse and key events and hands them to Qt at window level, so that Qt itself finds the
 * widget that receives them. Keys follow the window that has the keyboard while the typing goes
 * on, except in typeInto, which keeps to one window. Typing therefore needs a window with the
 * keyboard first, which activate asks for. Functions that send events also process them before
 * returning, so a caller can look at the effect at once.
 */
#include "platform/testsupport/desktopinput.h"

#include "platform/testsupport/keyburst.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(ORVI_HAVE_QT_WINDOW_SYSTEM_EVENTS)
#include <QtGui/qpa/qwindowsysteminterface.h>
#endif

// The window system's entry points that Qt's own test library drives
// (exported by QtGui).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace testsupport::desktop {

namespace {

// Each event later than the one before, and presses far enough apart that
// no two make a double click.
int nextTimestamp() {
  // The counter is shared by all clicks in the process and only rises. A click takes three stamps,
  // the first one 1002000, 1004000 and 1006000, so the presses of two clicks lie 6000 ms apart.
  static int now = 1000000;
  now += 2000;
  return now;
}

// Null means that nothing has the keyboard or that the active widget has no native window; callers
// then send no key.
QWindow* keyboardWindow() {
  if (QWindow* w = QGuiApplication::focusWindow()) return w;
  QWidget* active = QApplication::activeWindow();
  return active ? active->windowHandle() : nullptr;
}

}  // namespace

void activate(QWidget* window) {
  if (!window) return;
  QWidget* top = window->window();
  // A desktop activates a window once it is on the screen: asked before,
  // the offscreen screen gives the activation to the window's owner.
  QElapsedTimer waited;
  waited.start();
  // Ends as soon as the window is exposed, hidden or without a handle; after 2000 ms the
  // activation is tried all the same.
  while (top->isVisible() && top->windowHandle() && !top->windowHandle()->isExposed() && waited.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  top->activateWindow();
  QCoreApplication::processEvents();
}

void click(QWidget* widget, QPoint at, Qt::MouseButton button) {
  QWidget* top = widget->window();
  QWindow* window = top->windowHandle();
  if (!window) return;
  const QPointF local(widget->mapTo(top, at));
  const QPointF global(widget->mapToGlobal(at));
  qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                      nextTimestamp());
  // The state argument names the buttons down after the event: the pressed one here, none at the
  // release.
  qt_handleMouseEvent(window, local, global, button, button, QEvent::MouseButtonPress, Qt::NoModifier,
                      nextTimestamp());
  qt_handleMouseEvent(window, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease, Qt::NoModifier,
                      nextTimestamp());
  QCoreApplication::processEvents();
}

void key(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWindow* window = keyboardWindow();
  if (!window) return;
  qt_handleKeyEvent(window, QEvent::KeyPress, qtKey, modifiers, text, false, 1);
  // Handling the press may open or close a window, so the release goes to the window that has the
  // keyboard afterwards.
  if (QWindow* now = keyboardWindow()) window = now;
  qt_handleKeyEvent(window, QEvent::KeyRelease, qtKey, modifiers, text, false, 1);
  QCoreApplication::processEvents();
}

void type(const QString& text) {
  for (const QChar c : text) {
    Qt::KeyboardModifiers modifiers;
    const int k = keyOfCharacter(c, modifiers);
    key(k, modifiers, QString(c));
  }
}

// With two repeats the window gets six events: press, release and press marked as repeats, the
// same pair again, and the real release.
void hold(QChar c, int repeats, const std::function<void()>& afterPress) {
  Qt::KeyboardModifiers modifiers;
  const int k = keyOfCharacter(c, modifiers);
  const QString text(c);
  const auto send = [&](QEvent::Type type, bool repeat) {
    if (QWindow* window = keyboardWindow()) qt_handleKeyEvent(window, type, k, modifiers, text, repeat, 1);
    QCoreApplication::processEvents();
  };
  send(QEvent::KeyPress, false);
  if (afterPress) afterPress();
  for (int i = 0; i < repeats; ++i) {
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
  }
  send(QEvent::KeyRelease, false);
}

void typeInto(QWidget* window, const QString& text) {
  QWindow* handle = window ? window->window()->windowHandle() : nullptr;
  if (!handle) return;
  for (const QChar c : text) {
    Qt::KeyboardModifiers modifiers;
    const int k = keyOfCharacter(c, modifiers);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
#if defined(ORVI_HAVE_QT_WINDOW_SYSTEM_EVENTS)
      // Queued as a platform queues it: the forms re-address keys as Qt
      // takes them from the queue (qt_handleKeyEvent passes it by).
      QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(handle, type, k, modifiers,
                                                                                           QString(c));
      // Delivers the queued event now, so that the press is handled before the release is queued.
      QWindowSystemInterface::flushWindowSystemEvents();
#else
      qt_handleKeyEvent(handle, type, k, modifiers, QString(c), false, 1);
#endif
    }
    QCoreApplication::processEvents();
  }
}

QWidget* keyboardWidget() {
  QWindow* window = keyboardWindow();
  if (!window) return nullptr;
  // Only a top-level widget's own window matches; without a focus widget in it the top-level
  // widget itself stands for the target.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowHandle() == window) return top->focusWidget() ? top->focusWidget() : top;
  return nullptr;
}

void typeIntoBoxesWithClicksBeside(QWidget* panel, const std::vector<std::pair<QWidget*, QString>>& typing) {
  activate(panel->window());
  const std::pair<QWidget*, QPoint> beside[] = {{panel->window(), {5, 5}}, {panel, {3, panel->height() - 3}}};
  for (const auto& [box, text] : typing) {
    click(box, {4, 4});
    for (qsizetype i = 0; i < text.size(); ++i) {
      type(text.mid(i, 1));
      // For "abc" the order is a, click at the window's corner, b, click at the panel's corner, c.
      // The box is not clicked again, so a click beside it that took the focus would send the
      // later letters elsewhere.
      if (i < 2) click(beside[i].first, beside[i].second);
    }
  }
}

}  // namespace testsupport::desktop
