#include "platform/ipc/programstart.h"

#include "platform/files/descriptors.h"

#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

struct Fd {
  int fd = -1;
  ~Fd() { reset(); }
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

}  // namespace

bool startProgram(const ProgramStart& start, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const QFileInfo info(start.program);
  if (!info.isFile()) return fail(start.program + QStringLiteral(": no such program"));
  if (!info.isExecutable()) return fail(start.program + QStringLiteral(": not executable"));

  QProcess process;
  process.setProgram(start.program);
  QStringList arguments = start.arguments;
  Fd readEnd;
  if (!start.startItems.isEmpty()) {
    const QByteArray items = start.startItems.toUtf8();
    if (items.size() > MaxStartItemsBytes) return fail(QStringLiteral("start items too long"));
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return fail(QString::fromUtf8(std::strerror(errno)));
    readEnd.fd = ends[0];
    Fd writeEnd{ends[1]};
    // All of it fits the pipe, so the items wait there for the program and
    // the write end is closed before any process could inherit it.
    if (!writeAll(writeEnd.fd, items)) return fail(QString::fromUtf8(std::strerror(errno)));
    writeEnd.reset();
    // The detached start opens its standard input by name; the name of our
    // read end opens the same pipe.
    process.setStandardInputFile(QStringLiteral("/proc/self/fd/") + QString::number(readEnd.fd));
    arguments.prepend(StartItemsSwitch);
  }
  process.setArguments(arguments);
  qint64 pid = 0;
  if (!process.startDetached(&pid)) return fail(start.program + QStringLiteral(": ") + process.errorString());
  return true;
}

QString commandLineFromArguments(const QStringList& arguments) {
  if (!arguments.contains(StartItemsSwitch)) return arguments.join(QLatin1Char(' '));
  QByteArray items;
  char chunk[512];
  while (items.size() <= MaxStartItemsBytes) {
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    items.append(chunk, n);
  }
  if (items.size() > MaxStartItemsBytes) return {};
  return QString::fromUtf8(items);
}

}  // namespace platform
