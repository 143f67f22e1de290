#pragma once
// A modal form takes the keyboard from the window that opened it only when
// the desktop has moved its focus there, a moment after it shows. Keys
// typed in that moment are addressed to the window underneath, which the
// modal form already blocks, and Qt drops them: the first letters typed
// as an exercise opens would be lost. On X11 they wait here until the form
// has the keyboard and then come again, in the order typed, addressed to
// it (where its own hold keeps them for its box, typeahead.h). Keys that
// reach a start window are left to the start window's hand-over.

namespace platform::blockedkeys {

// Installs the watch once; a no-op off X11.
void follow();

// Keys are waiting for a form to take the keyboard (for tests).
bool pending();

}  // namespace platform::blockedkeys
