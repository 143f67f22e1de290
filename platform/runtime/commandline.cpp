/*
 * Keeps one command-line text for the whole process; whichever setter runs last replaces it.
 */
#include "platform/runtime/commandline.h"

namespace platform {

namespace {
QString text;
}

QString commandLine() { return text; }
void setCommandLine(const QString& t) { text = t; }
void setCommandLine(const QStringList& arguments) { text = arguments.join(QLatin1Char(' ')); }

}  // namespace platform
