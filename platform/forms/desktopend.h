#pragma once
// When the desktop ends the program: a log-out or shut-down sends SIGTERM
// (a terminal SIGHUP or SIGINT), and a desktop without a session manager
// simply ends the X server under it. The program then ends as a close of
// its main window ends it, without the question no one is there to
// answer: what that close saves is saved, what the program started is
// ended.
#include <functional>

namespace platform {

// Installs the program's end (a call again replaces it): the function its
// main window's close from the desktop comes to, once past any question.
// After a signal it runs from the event loop, a modal window's too, so a
// pupil's open exercise is left as a close of the main window leaves it;
// the process ends with it (endProgram(0) if it returns). A signal while it
// runs changes nothing: the saves go on to their end. When the display goes
// away it runs before the windowing system ends the process (exit code 1):
// an endProgram inside it then comes back here. While it runs, no message
// box is shown: each goes to the log and is answered so as to give up (No,
// Cancel), since no one is there to answer and the display may be gone.
//
// The display's loss is known only by the warning Qt's windowing system
// gives before it ends the process ("The X11 connection broke", "The
// Wayland connection broke", Qt 6.4's words): another wording goes
// unnoticed and the process ends unsaved. The end after that loss must
// not run the event loop: the dispatcher would warn again, find the end
// under way and let Qt end the process in its middle. The programs' ends
// save in their first steps, before any event is processed.
void endWithDesktop(std::function<void()> end);

}  // namespace platform
