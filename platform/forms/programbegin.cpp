#include "platform/forms/programbegin.h"

#include "platform/forms/forms.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/runtime/commandline.h"
#include "platform/text/vbnumbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

bool loadQtFinnishTexts() {
  // Qt's own dialogs (print, page set-up, file) speak the pupils' language.
  static QTranslator* texts = nullptr;
  if (texts) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  texts = translator.release();
  QCoreApplication::installTranslator(texts);
  return true;
}

void useFinnishDates() {
  // Qt reads the system's time locale from the environment once, when the
  // application starts.
  if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_TIME", "fi_FI.UTF-8");
}

QString chooseDesktopPlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland");
  if (!wayland || qEnvironmentVariableIsEmpty("DISPLAY")) return {};
  // Qt tries them in turn: a server that does not answer leaves Wayland.
  const QString choice = QStringLiteral("xcb;wayland");
  qputenv("QT_QPA_PLATFORM", choice.toLatin1());
  return choice;
}

void keepLargeBlocksApart() {
#ifdef __GLIBC__
  // Pictures are large and come and go (decoded, stretched, drawn, freed).
  // Left to itself the allocator soon moves such blocks into the heap, which
  // then keeps the start-up's high-water mark resident for the whole run;
  // in mappings of their own they go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

ProgramArguments beginProgram(const QCoreApplication& app,
                              const std::function<QString(const QStringList&)>& commandLineOf) {
  keepLargeBlocksApart();
  ProgramArguments start;
  start.arguments = app.arguments().mid(1);
  start.startReport = start.arguments.removeAll(QStringLiteral("--aloitusraportti")) > 0;
  installWindowingServices();
  loadQtFinnishTexts();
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
