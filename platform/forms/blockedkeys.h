#pragma once
// Where keys are re-addressed before Qt reads them: keys typed for a modal
// window in its first moment, and on X11 keys addressed to a start window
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
//
// Elsewhere (Wayland) the desktop may never move the keyboard there (sway
// only marks a window that opens over a full-screen one): a key typed in
// the first moment of a modal form or message box, addressed to a window
// it blocks, is addressed to it as Qt takes the key from the window
// system's queue (Qt's hook on those events, in its private header), and
// so are that key's repeats and its release.

namespace platform::blockedkeys {

// Installs the watch once.
void follow();

// Keys are waiting for a form to take the keyboard (for tests).
bool pending();

}  // namespace platform::blockedkeys
