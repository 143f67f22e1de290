#pragma once
// The end the desktop gives Pelvio3 and Lindro (a log-out's or shut-down's
// signal, or the display gone): what the close of the window on show keeps
// once its question is answered so as to end, and nothing else.

namespace Työpöydän_loppu {

// At the login window, as its Exit answered Yes: nothing is saved (the
// pupil who left saved at her log-out; before any login there is no one).
// Elsewhere an exercise still open is left as its back button leaves it,
// without the end feedback, and then as the main menu's exit: the pupil's
// data saved.
[[noreturn]] void Lopeta();

}  // namespace Työpöydän_loppu
