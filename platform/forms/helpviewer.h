#pragma once
// Windows Help's place: a program's help file shown in a window of its own
// beside the program, which stays usable. The file is text: HTML when it
// begins with a tag, plain text otherwise. Links inside it only move within
// the file; nothing outside the program is started.
#include <QString>

namespace platform {

// Shows the file (a local path) in the help window, raised; false when the
// file cannot be read, and then no window changes.
bool showHelpFile(const QString& localPath);
// The file the help window shows now, empty when none (tests).
QString shownHelpFile();
// Closes the help window (tests, the end of a program).
void closeHelpFile();

}  // namespace platform
