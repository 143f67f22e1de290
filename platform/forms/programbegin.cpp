#include "platform/forms/programbegin.h"

#include "platform/forms/forms.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/runtime/commandline.h"
#include "platform/text/vbnumbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace platform {

ProgramArguments beginProgram(const QCoreApplication& app,
                              const std::function<QString(const QStringList&)>& commandLineOf) {
  ProgramArguments start;
  start.arguments = app.arguments().mid(1);
  start.startReport = start.arguments.removeAll(QStringLiteral("--aloitusraportti")) > 0;
  installWindowingServices();
  if (commandLineOf)
    setCommandLine(commandLineOf(start.arguments));
  else
    setCommandLine(start.arguments);
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  vb::setRegionalLocale(QLocale(QLocale::Finnish, QLocale::Finland));
  return start;
}

void unloadAllForms() {
  for (int round = 0; round < 3; ++round) {
    forms::unloadAll();
    forms::collectUnloaded();
  }
}

}  // namespace platform
