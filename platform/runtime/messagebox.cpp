#include "platform/runtime/messagebox.h"

#include <cstdio>

namespace platform {

namespace {

MessageBoxService* current = nullptr;

int defaultAnswer(int style) {
  const int which = (style & msgbox::DefaultButton3) ? 2 : (style & msgbox::DefaultButton2) ? 1 : 0;
  static const int answers[6][3] = {
      {msgbox::Ok, msgbox::Ok, msgbox::Ok},
      {msgbox::Ok, msgbox::Cancel, msgbox::Cancel},
      {msgbox::Abort, msgbox::Retry, msgbox::Ignore},
      {msgbox::Yes, msgbox::No, msgbox::Cancel},
      {msgbox::Yes, msgbox::No, msgbox::No},
      {msgbox::Retry, msgbox::Cancel, msgbox::Cancel},
  };
  const int buttons = style & 7;
  return answers[buttons < 6 ? buttons : 0][which];
}

}  // namespace

void setMessageBoxService(MessageBoxService* service) { current = service; }
MessageBoxService* messageBoxService() { return current; }

int MsgBox(const QString& prompt, int style, const QString& title) {
  MessageBoxRequest request{prompt, style, title};
  if (current) return current->showMessage(request);
  std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(prompt));
  return defaultAnswer(style);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  if (current) return current->showInput({prompt, title, defaultText});
  return defaultText;
}

}  // namespace platform
