#include "platform/testsupport/crashsafety.h"

#include "platform/runtime/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Boxes in a child: prompts recorded, each answered with the button that
// gives up (No, Cancel, Abort), so that a save asking to retry ends.
class RecordedBoxes : public platform::MessageBoxService {
public:
  int showMessage(const platform::MessageBoxRequest& request) override {
    prompts << request.prompt;
    switch (request.buttons()) {
      case platform::msgbox::OkCancel:
      case platform::msgbox::RetryCancel:
      case platform::msgbox::YesNoCancel: return platform::msgbox::Cancel;
      case platform::msgbox::YesNo: return platform::msgbox::No;
      case platform::msgbox::AbortRetryIgnore: return platform::msgbox::Abort;
      default: return platform::msgbox::Ok;
    }
  }
  QString showInput(const platform::InputBoxRequest& request) override { return request.defaultText; }
  QStringList prompts;
};

void writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n <= 0) return;
    done += n;
  }
}

}  // namespace

KillRun killDuringSaves(const QString& localPath, const std::function<void(int version)>& save,
                        const std::vector<QByteArray>& versions, int rounds, std::chrono::milliseconds budget) {
  KillRun run;
  std::random_device seed;
  std::mt19937 random(seed());
  // Most kills land inside a save of a few milliseconds; some only after many.
  std::uniform_int_distribution<int> delayUs(0, 20000);
  const auto end = std::chrono::steady_clock::now() + budget;
  QByteArray before = contentsOf(localPath);
  while (run.kills < rounds && std::chrono::steady_clock::now() < end) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
      run.faults << QStringLiteral("fork failed");
      break;
    }
    if (child == 0) {
      for (int k = 0;; ++k) save(1 + k % 2);
    }
    ::usleep(static_cast<useconds_t>(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      run.faults << QStringLiteral("the saving child ended by itself (status %1)").arg(status);
      break;
    }
    ++run.kills;
    const QByteArray now = contentsOf(localPath);
    bool whole = false;
    for (const QByteArray& v : versions) whole = whole || now == v;
    if (!whole) run.faults << QStringLiteral("after kill %1: %2 bytes, no whole version").arg(run.kills).arg(now.size());
    if (now != before) ++run.changes;
    before = now;
  }
  return run;
}

ChildSave saveInChild(const std::function<int()>& save, SaveFault fault, const QString& folder, long limit) {
  ChildSave out;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return out;
  const bool asRoot = ::geteuid() == 0;
  const QByteArray local = QFile::encodeName(folder);
  struct stat before {};
  if (fault == SaveFault::ReadOnlyFolder && !asRoot) {
    ::stat(local.constData(), &before);
    ::chmod(local.constData(), 0555);
  }
  if (fault == SaveFault::ReadOnlyFolder && asRoot) {
    // The other user must reach the folder and read its files, as a pupil
    // reads a shared folder he may not write; the test's folders are 0700.
    for (QString at = folder; at.size() > 1 && at != QDir::tempPath(); at = QFileInfo(at).absolutePath())
      ::chmod(QFile::encodeName(at).constData(), 0755);
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (fault == SaveFault::FileSizeLimit) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      ::setrlimit(RLIMIT_FSIZE, &size);
    } else if (asRoot) {
      // Root writes anywhere: the child becomes a user who owns nothing here.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    }
    RecordedBoxes boxes;
    platform::setMessageBoxService(&boxes);
    const int result = save();
    QByteArray report = QByteArray::number(result);
    for (const QString& p : boxes.prompts) report += '\x1e' + p.toUtf8();
    writeAll(pipeEnds[1], report);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  QByteArray report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  if (fault == SaveFault::ReadOnlyFolder && !asRoot) ::chmod(local.constData(), before.st_mode & 07777);
  if (child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !report.isEmpty()) {
    const QList<QByteArray> parts = report.split('\x1e');
    out.finished = true;
    out.result = parts[0].toInt();
    for (qsizetype i = 1; i < parts.size(); ++i) out.boxes << QString::fromUtf8(parts[i]);
  }
  return out;
}

}  // namespace testsupport
