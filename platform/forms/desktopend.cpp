#include "platform/forms/desktopend.h"

#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::function<void()> programEnd;
bool ending = false;
// The signal handler's only work is a byte into this pipe; the event loop
// reads it and runs the end (nothing else is safe inside a handler).
int wakeFds[2] = {-1, -1};
QSocketNotifier* signalWatch = nullptr;
QtMessageHandler passOn = nullptr;

// No one answers: each box is logged and given up on, so that a save that
// asks whether to try again ends.
class UnansweredBoxes : public MessageBoxService {
public:
  int showMessage(const MessageBoxRequest& request) override {
    log(request.title, request.prompt);
    switch (request.buttons()) {
      case msgbox::OkCancel:
      case msgbox::RetryCancel:
      case msgbox::YesNoCancel: return msgbox::Cancel;
      case msgbox::YesNo: return msgbox::No;
      case msgbox::AbortRetryIgnore: return msgbox::Abort;
      default: return msgbox::Ok;
    }
  }
  QString showInput(const InputBoxRequest& request) override {
    log(request.title, request.prompt);
    return {};
  }

private:
  static void log(const QString& title, const QString& text) {
    logMessageBox(title, text);
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(QString(text).replace(u'\r', u' ').replace(u'\n', u' ')));
  }
};

// The end begins once: from now on no box waits for an answer.
bool beginEnd() {
  if (ending || !programEnd) return false;
  ending = true;
  static UnansweredBoxes unanswered;
  setMessageBoxService(&unanswered);
  return true;
}

void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeFds[1], &byte, 1);
  errno = saved;
}

void endOnSignal() {
  char bytes[64];
  while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
  }
  if (!beginEnd()) return;
  try {
    programEnd();
    endProgram(0);
  } catch (...) {
    // An end that failed, or one that a test turned into an exception:
    // the process ends all the same.
  }
  std::fflush(nullptr);
  std::_Exit(1);
}

// Qt's windowing system says so, then ends the process itself (X11: exit;
// Wayland: _exit from its reader thread). Whatever the program keeps is
// saved first.
bool displayGone(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke"));
}

// Released once the end after the display's loss is over.
QSemaphore endDone;

void endOnDisplayLoss() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!programEnd || !app) return;
  if (QThread::currentThread() != app->thread()) {
    // Wayland's reader thread says so, and ends the process as soon as this
    // returns: the program's own thread runs the end meanwhile.
    QMetaObject::invokeMethod(app, [] { endOnDisplayLoss(); }, Qt::QueuedConnection);
    endDone.tryAcquire(1, 5000);
    return;
  }
  if (beginEnd()) {
    setProgramEndHandler([](int code) { throw ProgramEnded(code); });
    try {
      programEnd();
    } catch (...) {
      // Ended, or failed: the windowing system ends the process now.
    }
    std::fflush(nullptr);
  }
  endDone.release(16);
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (passOn) passOn(type, context, message);
  if (displayGone(message)) endOnDisplayLoss();
}

void installOnce() {
  if (wakeFds[0] >= 0) return;
  if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    wakeFds[0] = wakeFds[1] = -1;
    return;
  }
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
  passOn = qInstallMessageHandler(watchMessages);
}

}  // namespace

void endWithDesktop(std::function<void()> end) {
  programEnd = std::move(end);
  ending = false;
  installOnce();
  // The watch lives with the application (tests make more than one).
  if (wakeFds[0] >= 0 && !signalWatch && QCoreApplication::instance()) {
    signalWatch = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(signalWatch, &QSocketNotifier::activated, [] { endOnSignal(); });
    QObject::connect(signalWatch, &QObject::destroyed, [] { signalWatch = nullptr; });
  }
}

}  // namespace platform
