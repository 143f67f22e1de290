#pragma once
// Clicks and keys as the desktop gives them: spontaneous events through the
// window system's queue into a window, routed by Qt as real ones are. A
// press gives the focus as the widget under it asks (a synthetic event sent
// to a widget gives none), and a key goes to the focus widget of the window
// that has the keyboard, wherever that is.
#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace testsupport::desktop {

// The desktop gives `window` the keyboard, as it does with the window under
// one that went away (the offscreen test screen does not).
void activate(QWidget* window);

// A press and release of `button` on the pixel `at` of `widget`, through its
// window.
void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Keys into the window that has the keyboard: each character of `text` is
// a press and a release, keyed as keyburst.h keys them.
void type(const QString& text);
// The same keys addressed to the window of `window`, whichever window Qt
// takes for the active one: natively on Wayland the desktop may leave the
// keyboard with a window that a modal one blocks.
void typeInto(QWidget* window, const QString& text);
// One key with its modifiers and the text it gives.
void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

// The key that types `c` (keyed as type() keys it) held down: its press,
// `repeats` key repeats (each a release and a press marked as repeats, as
// X11 gives them) and its release, each to the window that has the
// keyboard then; `afterPress` runs once the press has been handled.
void hold(QChar c, int repeats, const std::function<void()>& afterPress = {});

// The widget that the next key goes to, or nullptr.
QWidget* keyboardWidget();

// The user activates the window of `panel` and types each text into its
// box in turn: she clicks into the box, and after each of the text's first
// two letters clicks beside the boxes, once on the window's corner and
// once on the corner of `panel`, before typing on (clicks that take no
// keys).
void typeIntoBoxesWithClicksBeside(QWidget* panel, const std::vector<std::pair<QWidget*, QString>>& typing);

}  // namespace testsupport::desktop
