#pragma once
// Where keys are re-addressed on X11, before Qt reads them: keys typed for
// a modal form in its first moment, and keys addressed to a start window
// that has gone (startwindow.h), which go to the form it passed its typing
// on to.
//
// A modal form takes the keyboard from the window that opened it only when
// the desktop has moved its focus there, a moment after it shows. Keys
// typed in that moment are addressed to the window underneath, which the
// modal form already blocks, and Qt drops them: the first letters typed
// as an exercise opens would be lost. On X11 they wait here until the form
// has the keyboard and then come again, in the order typed, addressed to
// it (where its own hold keeps them for its box, typeahead.h). Keys that
// reach a start window still up are left to its hand-over.

namespace platform::blockedkeys {

// Installs the watch once; a no-op off X11.
void follow();

// Keys are waiting for a form to take the keyboard (for tests).
bool pending();

}  // namespace platform::blockedkeys
