#pragma once
// Starting another program of the family: an argument list, never a shell,
// and the process is not waited for (it outlives the starter).
//
// Start items that others must not see (a pupil's password) do not go on
// the command line, which every user can read in the process list: the
// starter writes them into a pipe that becomes the started program's
// standard input, and gives the program only the switch
// StartItemsSwitch. The started program takes its command-line text from
// there with commandLineFromArguments; a program started by hand with the
// items as arguments reads them as before.
#include <QString>
#include <QStringList>

namespace platform {

inline const QString StartItemsSwitch = QStringLiteral("--start-items-on-stdin");
// More than any pupil's name and password need; a pipe holds it without the
// starter ever blocking.
constexpr int MaxStartItemsBytes = 4096;

struct ProgramStart {
  QString program;       // local path of the executable
  QStringList arguments;
  QString startItems;    // handed over on standard input when not empty
};

// True when the process was started; *error says why not.
bool startProgram(const ProgramStart& start, QString* error = nullptr);

// The command-line text of this program from its arguments (argv[1..]):
// with StartItemsSwitch the items read from standard input (UTF-8, at most
// MaxStartItemsBytes), else the arguments joined by blanks.
QString commandLineFromArguments(const QStringList& arguments);

}  // namespace platform
