#pragma once
// Message and input boxes with the original's style and result numbers.
// The windowing layer installs the service that shows them; tests install a
// scripted one. Without a service a box is written to stderr and answered
// with its default button, so a headless tool never blocks.
#include <QString>

namespace platform {

namespace msgbox {
// Buttons (low bits of the style).
constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
// Icons.
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// Default button.
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
// Results.
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace msgbox

struct MessageBoxRequest {
  QString prompt;
  int style = 0;
  QString title;
  int buttons() const { return style & 7; }
  int icon() const { return style & 0x70; }
};

struct InputBoxRequest {
  QString prompt;
  QString title;
  QString defaultText;
};

class MessageBoxService {
public:
  virtual ~MessageBoxService() = default;
  virtual int showMessage(const MessageBoxRequest& request) = 0;
  // Empty text when cancelled, as the runtime's InputBox returns.
  virtual QString showInput(const InputBoxRequest& request) = 0;
};

// The service in use; nullptr restores the stderr fallback. Not owned.
void setMessageBoxService(MessageBoxService* service);
MessageBoxService* messageBoxService();

// MsgBox(prompt, style, title): returns one of the msgbox results.
int MsgBox(const QString& prompt, int style = msgbox::OkOnly, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// Appends a box's title and text, one line a box ("title<TAB>text", line
// breaks as "\n"), to the file that ORVI_MESSAGE_LOG names, so that a run
// driven from outside (scripts/monkey.sh) sees what the pupil was shown.
// Nothing when the variable is unset. MsgBox and InputBox call it; a
// program's own boxes call it too.
void logMessageBox(const QString& title, const QString& text);

}  // namespace platform
