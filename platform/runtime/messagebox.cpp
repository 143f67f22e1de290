/*
 * Logs a box, then hands it to the installed service and returns that service's answer. With no
 * service, MsgBox writes to stderr and takes its answer from a table of default buttons, while
 * InputBox gives back its default text. The service pointer is shared by the whole process and not
 * owned, so it must be reset before the service is destroyed.
 */
#include "platform/runtime/messagebox.h"

#include <QFile>

#include <cstdio>

namespace platform {

namespace {

MessageBoxService* current = nullptr;

int defaultAnswer(int style) {
  const int which = (style & msgbox::DefaultButton3) ? 2 : (style & msgbox::DefaultButton2) ? 1 : 0;
  // Rows are the button sets 0 to 5, columns the default button. YesNo with DefaultButton2 is 4 +
  // 256: row 4, column 1, so No. Short rows repeat their last button.
  static const int answers[6][3] = {
      {msgbox::Ok, msgbox::Ok, msgbox::Ok},
      {msgbox::Ok, msgbox::Cancel, msgbox::Cancel},
      {msgbox::Abort, msgbox::Retry, msgbox::Ignore},
      {msgbox::Yes, msgbox::No, msgbox::Cancel},
      {msgbox::Yes, msgbox::No, msgbox::No},
      {msgbox::Retry, msgbox::Cancel, msgbox::Cancel},
  };
  // The three bits can also give 6 or 7, which have no row and are answered as OkOnly.
  const int buttons = style & 7;
  return answers[buttons < 6 ? buttons : 0][which];
}

}  // namespace

void setMessageBoxService(MessageBoxService* service) { current = service; }
MessageBoxService* messageBoxService() { return current; }

void logMessageBox(const QString& title, const QString& text) {
  const QString path = qEnvironmentVariable("ORVI_MESSAGE_LOG");
  if (path.isEmpty()) return;
  QFile log(path);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  auto oneLine = [](QString s) {
    // The pair goes first, or one line end would be logged as two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
  };
  log.write((oneLine(title) + QLatin1Char('\t') + oneLine(text) + QLatin1Char('\n')).toUtf8());
}

int MsgBox(const QString& prompt, int style, const QString& title) {
  logMessageBox(title, prompt);
  MessageBoxRequest request{prompt, style, title};
  if (current) return current->showMessage(request);
  std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(prompt));
  return defaultAnswer(style);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  logMessageBox(title, prompt);
  if (current) return current->showInput({prompt, title, defaultText});
  return defaultText;
}

}  // namespace platform
