#include "platform/forms/typeahead.h"

#include "platform/forms/control.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/startwindow.h"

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

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace platform::typeahead {

namespace {

struct Waiting {
  QPointer<QWidget> window;
  std::unique_ptr<QEvent> event;
  bool whileHeld = false;  // typed while the window held its input
  bool forNext = false;    // typed into a start window: no window takes it yet
  // The window `window` came up over, when that one still held its input
  // as this was typed.
  QPointer<QWidget> beneath;
};

// A window and the one it came up over.
struct Over {
  QPointer<QWidget> window;
  QPointer<QWidget> beneath;
};

struct Queue {
  std::deque<Waiting> waiting;
  std::function<bool(const QWidget*)> holds;
  std::function<bool(const QWidget*)> ownTyping;
  const QEvent* delivering = nullptr;
  // The windows whose keys are being delivered, outermost first (a
  // delivered key's handler may open a window and wait for it).
  std::vector<const QWidget*> deliveringTo;
  bool scheduled = false;
  QSet<int> droppedPresses;  // their releases go too
  std::vector<Over> overs;
};

Queue& queue() {
  static Queue q;
  return q;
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

// A control that is given text, whether or not it takes it now (a
// read-only text control's keys are its handlers').
bool textControl(QWidget* widget) {
  const Control* control = Control::of(widget);
  return control && control->takesText();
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

const QKeyEvent* keyOf(const QEvent* e) {
  const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
  return key ? static_cast<const QKeyEvent*>(e) : nullptr;
}

bool stroke(const QKeyEvent* k, QEvent::Type type) { return k && k->type() == type && !k->isAutoRepeat(); }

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

QWidget* beneathOf(const QWidget* window) {
  for (const Over& o : queue().overs)
    if (o.window && o.window == window) return o.beneath;
  return nullptr;
}

// The window `window` came up over, while that one still holds its input.
QWidget* holdingBeneathOf(const QWidget* window) {
  Queue& q = queue();
  QWidget* beneath = beneathOf(window);
  return beneath && q.holds && q.holds(beneath) ? beneath : nullptr;
}

// Typing held in the first moment of a window that has no box for it was
// typed before the pupil could see that window: when it came up by itself
// over a window that was still coming up as the letters were typed (a
// notice or an instruction over a new exercise), the typing is that
// window's and waits for its box, also when the window over it was closed
// within its moment and that one has opened since.
bool handedBeneath(Waiting& w) {
  Queue& q = queue();
  QWidget* beneath = w.beneath;
  if (!w.whileHeld || !beneath) return false;
  q.waiting.push_back({beneath, std::move(w.event), true, false, holdingBeneathOf(beneath)});
  schedule();
  return true;
}

// To the box of its window that has the focus now, as if typed just then;
// typing that waited out the hold goes only into a text box.
void deliver(Waiting& w) {
  Queue& q = queue();
  QEvent* e = w.event.get();
  const QKeyEvent* k = keyOf(e);
  if (stroke(k, QEvent::KeyRelease) && q.droppedPresses.remove(physicalKeyOf(*k))) return;
  // The window's own focus widget: where its keys go, also when another
  // window has come to the front meanwhile.
  QWidget* target = w.window ? w.window->focusWidget() : nullptr;
  // A window whose own keys take the letters has them where no box does:
  // through its text control with the keyboard, as if typed there, else
  // its own. A held Space or Return never reaches a button (or a list, a
  // scroll bar) to act on it unseen.
  const bool own = w.whileHeld && w.window && !textBox(target) && q.ownTyping && q.ownTyping(w.window);
  if (own && !(target && target->isVisible() && target->isEnabled() && textControl(target))) target = w.window;
  const bool fits = target && target->isVisible() && (!w.whileHeld || own || textBox(target));
  if (!fits && handedBeneath(w)) return;
  if (stroke(k, QEvent::KeyPress)) {
    if (fits) q.droppedPresses.remove(physicalKeyOf(*k));
    else q.droppedPresses.insert(physicalKeyOf(*k));
  }
  if (!fits) return;
  const QEvent* before = q.delivering;
  q.delivering = e;
  q.deliveringTo.push_back(w.window);
  QCoreApplication::sendEvent(target, e);
  q.delivering = before;
  q.deliveringTo.pop_back();
}

bool delivers(const QWidget* window) {
  const auto& to = queue().deliveringTo;
  return window && std::find(to.begin(), to.end(), window) != to.end();
}

// The first entry that may go now: not one waiting for a window to come,
// none of a window that still holds its input or has an earlier entry that
// cannot go yet, and none of a window whose key is being handled (it goes
// after that key; a window that key opened gets its own meanwhile).
std::deque<Waiting>::iterator nextToGo(bool& held) {
  Queue& q = queue();
  std::vector<const QWidget*> stopped;
  for (auto it = q.waiting.begin(); it != q.waiting.end(); ++it) {
    if (it->forNext) continue;
    const QWidget* window = it->window;
    if (window && std::find(stopped.begin(), stopped.end(), window) != stopped.end()) continue;
    if (delivers(window)) {
      stopped.push_back(window);
      continue;
    }
    if (window && q.holds && q.holds(window)) {
      held = true;
      stopped.push_back(window);
      continue;
    }
    return it;
  }
  return q.waiting.end();
}

void flush() {
  Queue& q = queue();
  bool held = false;
  for (auto it = nextToGo(held); it != q.waiting.end(); it = nextToGo(held)) {
    Waiting w = std::move(*it);
    q.waiting.erase(it);
    deliver(w);
  }
  if (held) schedule();
}

}  // namespace

void setHoldTest(std::function<bool(const QWidget* window)> holds) { queue().holds = std::move(holds); }

void setOwnTypingTest(std::function<bool(const QWidget* window)> takes) { queue().ownTyping = std::move(takes); }

bool appears(QWidget* window) {
  if (!window || startwindow::is(window)) return false;
  const bool takes = startwindow::formAppears(window);
  Queue& q = queue();
  bool taken = false;
  for (Waiting& w : q.waiting) {
    if (!w.forNext) continue;
    w.window = window;
    w.forNext = false;
    w.whileHeld = true;
    taken = true;
  }
  if (taken) schedule();
  return takes || taken;
}

void over(QWidget* window, QWidget* beneath) {
  auto& overs = queue().overs;
  std::erase_if(overs, [window](const Over& o) { return !o.window || o.window == window; });
  if (window && beneath && beneath != window) overs.push_back({window, beneath});
}

bool waits(QWidget* widget, QEvent* event, bool held) {
  Queue& q = queue();
  QWidget* window = widget->window();
  if (startwindow::is(window)) {
    // What acts (Return, Escape) is the start window's, held or not.
    // Its form is gone again: the start window's own, as any key.
    const bool forNext = startwindow::passesOn(window);
    QWidget* to = forNext ? nullptr : startwindow::receiverOf(window);
    if (!typing(*event) || (!forNext && !to)) return false;
    q.waiting.push_back({to, std::unique_ptr<QEvent>(event->clone()), true, forNext});
    if (!forNext) schedule();
    return true;
  }
  if (held) {
    // Also while a control that takes no text has the focus for a moment
    // (the first in the tab order, before the window's activation puts the
    // focus into its box): the delivery decides by the box then.
    if (!typing(*event)) return false;
  } else {
    // Behind what waits for the window, and behind the key being delivered
    // to it: this one came while that key's handling let events through.
    bool behind = delivers(window);
    for (const Waiting& w : q.waiting) behind = behind || (!w.forNext && w.window == window);
    if (!behind) return false;
  }
  q.waiting.push_back({window, std::unique_ptr<QEvent>(event->clone()), held, false, holdingBeneathOf(window)});
  schedule();
  return true;
}

bool dropsRelease(const QKeyEvent& key) {
  if (key.isAutoRepeat()) return false;
  Queue& q = queue();
  const int id = physicalKeyOf(key);
  if (key.type() == QEvent::KeyRelease) return q.droppedPresses.remove(id);
  // A key cannot go down again before it came up: unless the release of
  // the dropped press still waits here, it came the ordinary way and took
  // nothing with it. The new stroke's release is its own.
  const bool releaseWaits = std::any_of(q.waiting.begin(), q.waiting.end(), [id](const Waiting& w) {
    const QKeyEvent* k = keyOf(w.event.get());
    return stroke(k, QEvent::KeyRelease) && physicalKeyOf(*k) == id;
  });
  if (key.type() == QEvent::KeyPress && !releaseWaits) q.droppedPresses.remove(id);
  return false;
}

bool delivering(const QEvent* event) { return event && event == queue().delivering; }

bool pending() { return !queue().waiting.empty(); }

bool pendingFor(const QWidget* window) {
  const auto& waiting = queue().waiting;
  return std::any_of(waiting.begin(), waiting.end(), [window](const Waiting& w) { return w.window == window; });
}

}  // namespace platform::typeahead
