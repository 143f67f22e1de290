#pragma once
// Keys as a fast typist gives them: every press and release is queued at
// once, before any of them is handled, and each goes, when its turn comes,
// to the widget that has the keyboard focus then. Whatever a handler does
// meanwhile (slow work, an event loop of its own) meets the later keys
// still waiting in the queue, as with a real keyboard.
#include <QString>
#include <Qt>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
class Form;
}

namespace testsupport {

// Letters, digits, space and the Finnish letters; '\r' is Return, '\t' Tab,
// '\x1b' Escape, '\b' Backspace. Queued only: the keys arrive at the next
// event processing.
// Rolled: each key goes down before the one before it comes up, as a fast
// typist's fingers overlap.
enum class Overlap { None, Rolled };
void queueKeys(const QString& keys, Overlap overlap = Overlap::None);

// The key of a character as the keyboard types it, with the modifiers it
// needs; Qt::Key_unknown for a character of none of the above.
int keyOfCharacter(QChar c, Qt::KeyboardModifiers& modifiers);

// Runs the event loop until every queued key has been delivered and the
// keys a handler held back for later (behind a repaint, a timer of zero)
// have been handled too: until a pass of the loop handles no key.
void deliverQueuedKeys();

// Return held down while `keys` are typed: one press of Return to the
// widget that has the focus (then `onceDown`, before any of the keys), the
// keys queued and delivered while it is down, then its release (no
// auto-repeat between), each key where the focus is on its turn, and what
// waited for the release delivered too.
void typeWhileReturnIsDown(const QString& keys, const std::function<void()>& onceDown = {});

// Keys typed as soon as a window shows, while it holds its input for the
// new-window moment (the hold on for `holdMs` while `show` brings the
// window up and returns it): queued at once and delivered, then the moment
// waited out and whatever waited for it delivered too. True when the
// window still held its input as the keys came.
bool typeAsWindowAppears(const std::function<platform::Form*()>& show, const QString& keys, int holdMs = 300);

// A pupil who types as soon as the program shows anything: from the moment
// the program's first window shows, the keys go one by one, one at each
// pass of the event loop (far faster than any window's hold lets typing
// through), to the window the desktop has active then; or all at once,
// every key waiting at the first pass (`allAtOnce`). A capital goes with
// Shift down before it and up after it, as the keyboard sends it. The
// windows hold their input for `holdMs` from the start; the hold ends
// (everywhere) after `endHoldAfter` key events, or once every key has gone.
class TypistFromFirstWindow {
public:
  struct Way {
    const char* name;
    bool allAtOnce = false;
    int holdMs = 0;
    int endHoldAfter = -1;
  };
  // The ways a test runs: held all along, the hold ending at the start
  // window and at the login, no hold, all at once.
  static std::vector<Way> ways();
  // `run` once for each way, with its typist armed, beside busy loops on the
  // cores (a loaded machine); `restart` before each run but the first makes
  // the program's next start a fresh one.
  static void eachWay(const QString& keys, const std::function<void()>& restart,
                      const std::function<void(TypistFromFirstWindow& typist, const Way& way)>& run);

  TypistFromFirstWindow(const QString& keys, const Way& way);
  ~TypistFromFirstWindow();
  TypistFromFirstWindow(const TypistFromFirstWindow&) = delete;
  TypistFromFirstWindow& operator=(const TypistFromFirstWindow&) = delete;
  // Runs the event loop until every key has gone, ends the hold and lets
  // what waited for it be delivered. False when a key found no window.
  bool finish();

  struct State;

private:
  std::unique_ptr<State> state_;
};

// Busy loops on the machine's cores while it lives: the case beside it runs
// on a loaded machine.
class BusyCores {
public:
  BusyCores();
  ~BusyCores();
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

}  // namespace testsupport
