#pragma once
// Typing that reaches a window while it holds its input (it is coming up,
// or came up a moment ago: Form::holdsInput, EventRouting::
// holdInputWhileAppearing) is not thrown away when it is typing into a text
// box: the letters, Space, Backspace, Delete, the arrows, Home, End and Tab
// wait and are then delivered in their order to the box that has the
// focus, as if typed just then. A pupil who types her name as soon as the
// login shows keeps every letter. A window whose own key handlers take the
// letters (Form::setTakesTypingItself) gets them there where no text box
// has its keyboard: through its text control with the keyboard, else
// through the window's own handlers, never through a button, a list or a
// scroll bar that a Space or an arrow would work. Keys that act (Return,
// Escape, Alt and function keys, a key on a button) and clicks are held as
// before: a key typed for the window underneath never answers this one
// unseen. A held key keeps its key repeats' mark through the wait.
//
// The keys of a window are one stream: while anything typed into it waits,
// or is being delivered, a later key goes in behind it, also one that comes
// while the handling of a delivered key lets events through; a window that
// key's handling opens and waits for gets its own typing meanwhile. What
// is typed into a start window (a splash, startwindow.h) waits for the
// next form that shows and goes into that form's box once its own hold has
// passed, ahead of what is typed there later.
#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

namespace platform::typeahead {

// Whether `window` still holds its input; set once by the event routing.
void setHoldTest(std::function<bool(const QWidget* window)> holds);

// Whether `window` takes typing through its own key handlers (Form::
// setTakesTypingItself): what waited out its hold goes to the window
// itself where no text box has its keyboard. Set once by the event routing.
void setOwnTypingTest(std::function<bool(const QWidget* window)> takes);

// A form's window is showing. True when it takes the typing of the start
// windows before it (it is none itself, startwindow::formAppears): what
// was typed into them is this window's now.
bool appears(QWidget* window);

// `window` shows over `beneath`, the form that was active as it came up.
// Typing held in the first moment of a window that has no box for it goes
// to the window beneath while that one is still coming up (holds its
// input): a notice or an instruction that opens by itself as an exercise
// opens does not take the letters the pupil typed for the exercise.
void over(QWidget* window, QWidget* beneath);

// A key or text event on its way to `widget` (the focus widget of its
// window). `held`: the window holds its input now. True when the event
// waits here: typing into a text box while held, typing into a start
// window, or any key or text event for a window whose waiting typing has
// not all been delivered yet (it goes in behind). The caller then drops it
// from its way.
bool waits(QWidget* widget, QEvent* event, bool held);

// A key event that comes the ordinary way: a press starts a new stroke of
// its key; true for the release of a press that waited and found no box to
// take it (dropped with it).
bool dropsRelease(const QKeyEvent& key);

// The event is one this queue delivers now: it passes every hold.
bool delivering(const QEvent* event);

// Typing still waits to be delivered (for tests): any, or typing into
// `window`.
bool pending();
bool pendingFor(const QWidget* window);

}  // namespace platform::typeahead
