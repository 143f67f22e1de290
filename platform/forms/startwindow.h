#pragma once
// A start window (a splash) passes its typing on to the next form that
// shows: a pupil who types her name while the program is still loading
// finds it in the login's box. The whole hand-over is kept here:
// - the start windows (Form::passTypingOn) and the form each passed its
//   typing on to;
// - closed, a start window stays up, under that form, until another window
//   of the program has the keyboard (a second at most): the desktop would
//   send the keys typed in between to no window at all (handOver);
// - on X11 a key the window system addressed to a start window that has
//   gone by the time the program reads it goes to that form
//   (receiverOfGone, read by the re-addressing of keys in blockedkeys.h).
// What is typed into a start window waits in the typing queue
// (typeahead.h) and goes into the form's box once the form's own hold has
// passed; a key that went down in it comes up in the form (event routing).
#include <QWidget>

#include <functional>

namespace platform::startwindow {

// What is typed into `window` goes to the next form that shows.
void passOn(QWidget* window);

// `window` is a start window (passOn).
bool is(const QWidget* window);

// Typing into start window `window` waits for a form yet to come.
bool passesOn(const QWidget* window);

// The window that takes the typing that reaches `window`: for a start
// window that has passed its typing on, that form (none once it is gone
// again), else `window` itself.
QWidget* receiverOf(QWidget* window);

// Form `window` is showing: it takes the typing of the start windows that
// have not passed theirs on yet, also of one that has gone already (the
// splash closes before the login shows). True when there was one.
bool formAppears(QWidget* window);

// The form that a start window, gone now, whose window system window was
// `native`, passed its typing on to; else nullptr.
QWidget* receiverOfGone(WId native);

// Start window `window` is closing: true when it stays up to hand over,
// and `hide` then runs once another window has the keyboard, or after a
// second. False for any other window, one not shown, and on the offscreen
// platform of the tests, which has no desktop to lose keys.
bool handOver(QWidget* window, std::function<void()> hide);

// `window` is a closed start window still up, handing over.
bool handingOver(const QWidget* window);

}  // namespace platform::startwindow
