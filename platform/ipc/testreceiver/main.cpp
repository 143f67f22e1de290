// Test stand-in for the textbook: takes its command line as the textbook
// does, listens under the tag in ORVI_TEST_RECEIVER_TAG (hex) and appends
// what it got to the file ORVI_TEST_RECEIVER_LOG, one line each:
//   argv <arguments joined by blanks>
//   items <the command-line text>
//   listening
//   command <deciphered text>
// "quit" ends it; so does a minute without commands.
#include "platform/cipher/textcipher.h"
#include "platform/ipc/programstart.h"
#include "platform/ipc/windowreceiver.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

void logLine(const QString& line) {
  QFile f(qEnvironmentVariable("ORVI_TEST_RECEIVER_LOG"));
  if (f.open(QIODevice::Append)) f.write(line.toUtf8() + '\n');
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  logLine(QStringLiteral("argv ") + arguments.join(QLatin1Char(' ')));
  logLine(QStringLiteral("items ") + platform::commandLineFromArguments(arguments));

  platform::WindowReceiver receiver(qEnvironmentVariable("ORVI_TEST_RECEIVER_TAG").toUInt(nullptr, 16));
  receiver.setWindowTitle(QStringLiteral("Orvi-ohjelmat Tarmelo testi"));
  QTimer idle;
  idle.setSingleShot(true);
  idle.setInterval(60000);
  QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
  receiver.setCommandHandler([&](const QByteArray& copyData) {
    const QString text = platform::decipherText(copyData.left(copyData.size() - 1));
    logLine(QStringLiteral("command ") + text);
    idle.start();
    if (text == u"quit") QTimer::singleShot(0, &app, &QCoreApplication::quit);
  });
  if (!receiver.listen()) {
    logLine(QStringLiteral("error ") + receiver.errorText());
    return 1;
  }
  logLine(QStringLiteral("listening"));
  idle.start();
  return app.exec();
}
