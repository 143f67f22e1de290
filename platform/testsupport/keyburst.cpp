/*
 * Feeds keyboard input to the program under test through Qt's event queue. A string becomes press
 * and release events posted to one shared receiver, which passes each on when its turn comes and
 * keeps the count of those still waiting, by which the delivery loops know when to stop. The
 * typist either uses that receiver or sends its strokes itself, one for each event it posts to
 * itself. The new-window hold is global state: the code that sets it here puts it back to zero
 * when done.
 */
#include "platform/testsupport/keyburst.h"

#include "platform/forms/form.h"
#include "platform/forms/typeahead.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>

namespace testsupport {

namespace {

// A key waiting in the queue; on its turn it goes to the focus widget.
class QueuedKey : public QEvent {
public:
  QueuedKey(QEvent::Type keyType, int key, Qt::KeyboardModifiers modifiers, QString text)
      : QEvent(QEvent::User), keyType_(keyType), key_(key), modifiers_(modifiers), text_(std::move(text)) {}
  // The focus is looked up here and not when the key was queued, so a key after one that moved the
  // focus lands in the new widget. With neither a focus widget nor an active window the key is
  // dropped.
  void deliver() const {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    QKeyEvent event(keyType_, key_, modifiers_, text_);
    QCoreApplication::sendEvent(target, &event);
  }

private:
  QEvent::Type keyType_;
  int key_;
  Qt::KeyboardModifiers modifiers_;
  QString text_;
};

class Courier : public QObject {
public:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    // Counted down before the delivery, because a handler may run an event loop of its own, and a
    // wait inside it must not count the key in hand as still queued.
    --waiting;
    static_cast<QueuedKey*>(event)->deliver();
    return true;
  }
  int waiting = 0;
};

// Counts the key events that reach any object.
class KeyCounter : public QObject {
public:
  // A key may be counted again as it passes from a widget to its parents, so only a change in the
  // count means something, not its size.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) ++count;
    return false;
  }
  int count = 0;
};

// Made at first use and never destroyed; its waiting count is shared by queueKeys, the typist and
// the delivery loops.
Courier& courier() {
  static auto* c = new Courier;
  return *c;
}

}  // namespace

// Qt's letter and digit keys are consecutive, so 'c' gives Key_A + 2, which is Key_C, and 'C'
// gives the same key with Shift. Whatever modifiers held before is overwritten.
int keyOfCharacter(QChar c, Qt::KeyboardModifiers& modifiers) {
  const char16_t u = c.unicode();
  modifiers = Qt::NoModifier;
  if (u >= u'a' && u <= u'z') return Qt::Key_A + (u - u'a');
  if (u >= u'A' && u <= u'Z') {
    modifiers = Qt::ShiftModifier;
    return Qt::Key_A + (u - u'A');
  }
  if (u >= u'0' && u <= u'9') return Qt::Key_0 + (u - u'0');
  switch (u) {
    case u' ': return Qt::Key_Space;
    case u'-': return Qt::Key_Minus;
    case u'\r': return Qt::Key_Return;
    case u'\b': return Qt::Key_Backspace;
    case u'\t': return Qt::Key_Tab;
    case u'\x1b': return Qt::Key_Escape;
    case u'ä': return Qt::Key_Adiaeresis;
    case u'ö': return Qt::Key_Odiaeresis;
    case u'å': return Qt::Key_Aring;
    case u'Ä': modifiers = Qt::ShiftModifier; return Qt::Key_Adiaeresis;
    case u'Ö': modifiers = Qt::ShiftModifier; return Qt::Key_Odiaeresis;
    case u'Å': modifiers = Qt::ShiftModifier; return Qt::Key_Aring;
    default: return Qt::Key_unknown;
  }
}

void queueKeys(const QString& keys, Overlap overlap) {
  const auto post = [](QueuedKey* key) {
    ++courier().waiting;
    QCoreApplication::postEvent(&courier(), key);
  };
  QueuedKey* release = nullptr;  // held back until the next key is down
  // For "ab", Rolled queues a down, b down, a up, b up; None queues a down, a up, b down, b up.
  for (const QChar c : keys) {
    Qt::KeyboardModifiers modifiers;
    const int key = keyOfCharacter(c, modifiers);
    post(new QueuedKey(QEvent::KeyPress, key, modifiers, QString(c)));
    if (release) post(release);
    release = new QueuedKey(QEvent::KeyRelease, key, modifiers, QString(c));
    if (overlap == Overlap::None) {
      post(release);
      release = nullptr;
    }
  }
  if (release) post(release);
}

void deliverQueuedKeys() {
  KeyCounter counter;
  qApp->installEventFilter(&counter);
  // Bounded: a handler that posts keys forever fails its test, not the run.
  for (int pass = 0; pass < 1000; ++pass) {
    const int before = counter.count;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Both tests are needed: waiting covers keys not yet handed over, and an unchanged count shows
    // that no key posted by a handler came in this pass.
    if (courier().waiting == 0 && counter.count == before) break;
  }
  qApp->removeEventFilter(&counter);
}

void typeWhileReturnIsDown(const QString& keys, const std::function<void()>& onceDown) {
  const QueuedKey down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  // Sent directly and not queued, so the press has been handled in full before onceDown runs.
  down.deliver();
  if (onceDown) onceDown();
  queueKeys(keys);
  deliverQueuedKeys();
  const QueuedKey up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  up.deliver();
  deliverQueuedKeys();
}

bool typeAsWindowAppears(const std::function<platform::Form*()>& show, const QString& keys, int holdMs) {
  platform::setNewWindowInputHold(holdMs);
  platform::Form* window = show();
  // The window system sends keys to a window once it is active.
  for (int pass = 0; window && pass < 100 && QApplication::activeWindow() != window->widget(); ++pass)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Read before the keys are delivered, since that takes time in which the hold could run out. A
  // null window gives false, though the keys are still queued.
  const bool held = window && window->holdsInput();
  queueKeys(keys);
  deliverQueuedKeys();
  QEventLoop wait;
  // The extra 50 ms lets the hold run out before the last delivery: a hold of 300 waits 350.
  QTimer::singleShot(holdMs + 50, &wait, &QEventLoop::quit);
  wait.exec();
  deliverQueuedKeys();
  platform::setNewWindowInputHold(0);
  return held;
}

namespace {

struct KeyStroke {
  QEvent::Type type;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

// The events of the keys as the keyboard sends them, Shift around a capital.
std::deque<KeyStroke> strokesOf(const QString& keys) {
  // "Ab" gives six strokes: Shift down, A down, A up, Shift up, b down, b up.
  std::deque<KeyStroke> strokes;
  for (const QChar c : keys) {
    Qt::KeyboardModifiers modifiers;
    const int key = keyOfCharacter(c, modifiers);
    const bool shifted = modifiers & Qt::ShiftModifier;
    if (shifted) strokes.push_back({QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, QString()});
    strokes.push_back({QEvent::KeyPress, key, modifiers, QString(c)});
    strokes.push_back({QEvent::KeyRelease, key, modifiers, QString(c)});
    if (shifted) strokes.push_back({QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, QString()});
  }
  return strokes;
}

QObject* keyboardTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

}  // namespace

// Works as a filter on the whole application until the first window shows, then drives itself with
// posted events, so that the program's other events get their turn between keys. The ticking flag
// keeps at most one such event in the queue.
struct TypistFromFirstWindow::State : QObject {
  std::deque<KeyStroke> strokes;
  Way way;
  bool started = false;
  bool ticking = false;
  int sent = 0;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Show events also reach child widgets and objects that are no widgets, such as a QWindow; the
    // type test must come before the cast.
    if (!started && event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      started = true;
      tick();
    }
    return false;
  }
  void tick() {
    if (ticking || strokes.empty()) return;
    ticking = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ticking = false;
    // Until a window has the keyboard, the keys wait.
    if (!keyboardTarget()) {
      tick();
      return true;
    }
    if (way.allAtOnce) {
      QString keys;
      while (!strokes.empty()) {
        const KeyStroke k = strokes.front();
        strokes.pop_front();
        ++courier().waiting;
        QCoreApplication::postEvent(&courier(), new QueuedKey(k.type, k.key, k.modifiers, k.text));
      }
      return true;
    }
    // An event is posted only while strokes remain, and only its handling removes them, so front()
    // has a stroke to give.
    const KeyStroke k = strokes.front();
    strokes.pop_front();
    QKeyEvent key(k.type, k.key, k.modifiers, k.text);
    QCoreApplication::sendEvent(keyboardTarget(), &key);
    // Shift's own strokes count too. With endHoldAfter 3 and the keys "ab", the hold ends once b
    // has gone down; -1 is never reached.
    if (++sent == way.endHoldAfter) platform::setNewWindowInputHold(0);
    tick();
    return true;
  }
};

// A hold of 60000 ms outlasts the ten seconds finish() allows, so it ends by the stroke count or
// by finish() and not by running out.
std::vector<TypistFromFirstWindow::Way> TypistFromFirstWindow::ways() {
  return {{"held all along", false, 60000, -1},
          {"the hold ends at the start window", false, 60000, 3},
          {"the hold ends at the login", false, 60000, 14},
          {"no hold", false, 0, -1},
          {"all at once", true, 60000, -1}};
}

void TypistFromFirstWindow::eachWay(const QString& keys, const std::function<void()>& restart,
                                    const std::function<void(TypistFromFirstWindow&, const Way&)>& run) {
  bool first = true;
  for (const Way& way : ways()) {
    if (!first) restart();
    first = false;
    // Declared before the typist, so the load outlives it; both are gone before restart runs for
    // the next way.
    BusyCores load;
    TypistFromFirstWindow typist(keys, way);
    run(typist, way);
  }
}

TypistFromFirstWindow::TypistFromFirstWindow(const QString& keys, const Way& way) : state_(std::make_unique<State>()) {
  state_->strokes = strokesOf(keys);
  state_->way = way;
  platform::setNewWindowInputHold(way.holdMs);
  // Installed last, as the next window to show starts the typing and needs the strokes in place.
  qApp->installEventFilter(state_.get());
}

TypistFromFirstWindow::~TypistFromFirstWindow() {
  qApp->removeEventFilter(state_.get());
  platform::setNewWindowInputHold(0);
}

bool TypistFromFirstWindow::finish() {
  // One deadline covers both loops, so time spent sending leaves less for the keys held back.
  QDeadlineTimer deadline(10000);
  while ((!state_->strokes.empty() || courier().waiting > 0) && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // Noted now, because the loops below handle events too and could still send strokes that missed
  // the deadline.
  const bool allSent = state_->strokes.empty();
  platform::setNewWindowInputHold(0);
  while (platform::typeahead::pending() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  deliverQueuedKeys();
  return allSent && !platform::typeahead::pending();
}

BusyCores::BusyCores() {
  // hardware_concurrency may return 0 when the number is unknown, which gives 2 threads; 16 cores
  // give 4.
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
  for (unsigned i = 0; i < cores; ++i)
    threads_.emplace_back([this] {
      // volatile keeps the compiler from dropping the counting.
      volatile unsigned long spin = 0;
      while (!stop_.load(std::memory_order_relaxed)) spin = spin + 1;
    });
}

BusyCores::~BusyCores() {
  // Set before the joins, which would otherwise wait forever.
  stop_ = true;
  for (std::thread& t : threads_) t.join();
}

}  // namespace testsupport
