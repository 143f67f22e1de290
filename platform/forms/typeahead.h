#pragma once
// Typing that reaches a window while it holds its input (it is coming up,
// or came up a moment ago: Form::holdsInput, EventRouting::
// holdInputWhileAppearing) is not thrown away when it is typing into a text
// box: the letters, Space, Backspace, Delete, the arrows, Home, End and Tab
// wait and are then delivered in their order to the box that has the
// focus, as if typed just then. A pupil who types her name as soon as the
// login shows keeps every letter. Keys that act (Return, Escape, Alt and
// function keys, a key on a button) and clicks are held as before: a key
// typed for the window underneath never answers this one unseen.
#include <functional>

class QEvent;
class QWidget;

namespace platform::typeahead {

// Whether `window` still holds its input; set once by the event routing.
void setHoldTest(std::function<bool(const QWidget* window)> holds);

// A key or text event on its way to `widget` (the focus widget of its
// window). `held`: the window holds its input now. True when the event
// waits here: typing into a text box while held, or any key or text event
// for a window whose waiting typing has not been delivered yet (it goes in
// behind). The caller then drops it from its way.
bool waits(QWidget* widget, QEvent* event, bool held);

// The event is one this queue delivers now: it passes every hold.
bool delivering(const QEvent* event);

}  // namespace platform::typeahead
