#include "platform/forms/typeahead.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>

namespace platform::typeahead {

namespace {

struct Waiting {
  QPointer<QWidget> window;
  std::unique_ptr<QEvent> event;
  bool whileHeld = false;  // typed while the window held its input
};

struct Queue {
  std::deque<Waiting> waiting;
  std::function<bool(const QWidget*)> holds;
  const QEvent* delivering = nullptr;
  bool scheduled = false;
  bool flushing = false;
  QSet<int> droppedPresses;  // their releases go too
};

Queue& queue() {
  static Queue q;
  return q;
}

int keyId(const QKeyEvent& key) {
  return key.nativeScanCode() != 0 ? static_cast<int>(key.nativeScanCode()) : key.key() | 0x40000000;
}

// A box the pupil can type into now. The rich-text control answers for
// itself (editable and enabled); a form or picture box is none.
bool textBox(QWidget* widget) {
  if (!widget || !widget->isEnabled()) return false;
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->isReadOnly();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (auto* rich = qobject_cast<QTextEdit*>(widget)) return !rich->isReadOnly();
  return widget->inputMethodQuery(Qt::ImEnabled).toBool();
}

// Typing, not acting: text, the editing and moving keys of a box, Tab.
bool typing(const QEvent& event) {
  if (event.type() == QEvent::InputMethod) return true;
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return false;
    default: break;
  }
  const QString text = key.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

void flush();

void schedule() {
  Queue& q = queue();
  if (q.scheduled) return;
  q.scheduled = true;
  QTimer::singleShot(10, qApp, [] {
    queue().scheduled = false;
    flush();
  });
}

// To the box of its window that has the focus now, as if typed just then;
// typing that waited out the hold goes only into a text box.
void deliver(Waiting& w) {
  Queue& q = queue();
  QEvent* e = w.event.get();
  const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
  const auto* k = key ? static_cast<const QKeyEvent*>(e) : nullptr;
  if (k && k->type() == QEvent::KeyRelease && !k->isAutoRepeat() && q.droppedPresses.remove(keyId(*k))) return;
  // The window's own focus widget: where its keys go, also when another
  // window has come to the front meanwhile.
  QWidget* target = w.window ? w.window->focusWidget() : nullptr;
  const bool fits = target && target->isVisible() && (!w.whileHeld || textBox(target));
  if (!fits) {
    if (k && k->type() == QEvent::KeyPress && !k->isAutoRepeat()) q.droppedPresses.insert(keyId(*k));
    return;
  }
  const QEvent* before = q.delivering;
  q.delivering = e;
  QCoreApplication::sendEvent(target, e);
  q.delivering = before;
}

void flush() {
  Queue& q = queue();
  if (q.flushing) return;
  q.flushing = true;
  while (!q.waiting.empty()) {
    Waiting& front = q.waiting.front();
    if (front.window && q.holds && q.holds(front.window)) {
      schedule();
      break;
    }
    Waiting w = std::move(front);
    q.waiting.pop_front();
    deliver(w);
  }
  q.flushing = false;
}

}  // namespace

void setHoldTest(std::function<bool(const QWidget* window)> holds) { queue().holds = std::move(holds); }

bool waits(QWidget* widget, QEvent* event, bool held) {
  Queue& q = queue();
  // What the handling of a delivered key sends on (a rewritten key) is
  // part of that key.
  if (q.delivering) return false;
  QWidget* window = widget->window();
  if (held) {
    // Also while a control that takes no text has the focus for a moment
    // (the first in the tab order, before the window's activation puts the
    // focus into its box): the delivery decides by the box then.
    if (!typing(*event)) return false;
  } else {
    bool behind = false;
    for (const Waiting& w : q.waiting) behind = behind || w.window == window;
    if (!behind) return false;
  }
  q.waiting.push_back({window, std::unique_ptr<QEvent>(event->clone()), held});
  schedule();
  return true;
}

bool delivering(const QEvent* event) { return event && event == queue().delivering; }

}  // namespace platform::typeahead
