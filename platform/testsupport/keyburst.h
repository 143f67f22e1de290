#pragma once
// Keys as a fast typist gives them: every press and release is queued at
// once, before any of them is handled, and each goes, when its turn comes,
// to the widget that has the keyboard focus then. Whatever a handler does
// meanwhile (slow work, an event loop of its own) meets the later keys
// still waiting in the queue, as with a real keyboard.
#include <QString>
#include <Qt>
#include <functional>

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

// Keys typed as soon as a window shows, while it holds its input for the
// new-window moment (the hold on for `holdMs` while `show` brings the
// window up and returns it): queued at once and delivered, then the moment
// waited out and whatever waited for it delivered too. True when the
// window still held its input as the keys came.
bool typeAsWindowAppears(const std::function<platform::Form*()>& show, const QString& keys, int holdMs = 300);

}  // namespace testsupport
