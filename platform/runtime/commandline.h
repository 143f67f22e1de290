#pragma once
// The program's command line as the runtime hands it over: the arguments
// after the program name, joined by blanks.
#include <QString>
#include <QStringList>

namespace platform {

QString commandLine();
void setCommandLine(const QString& text);
// Joins arguments (argv[1..]) into the command-line text.
void setCommandLine(const QStringList& arguments);

}  // namespace platform
