#include "platform/testsupport/crashsafety.h"

#include "platform/testsupport/childprocess.h"

#include "platform/files/descriptors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <grp.h>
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

namespace {

// The user a root test's child becomes: it owns nothing in the test's
// folders and belongs to none of their groups.
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;

// In the child: puts the fault in place and proves it took hold; the reason
// when it did not.
QByteArray setUpFault(SaveFault fault, const QByteArray& folder, long limit, bool asRoot) {
  if (fault == SaveFault::FileSizeLimit) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the child
    const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    rlimit now{};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return "setrlimit failed";
    if (::getrlimit(RLIMIT_FSIZE, &now) != 0 || now.rlim_cur != size.rlim_cur) return "the file-size limit did not hold";
    return {};
  }
  if (asRoot) {
    // Root writes anywhere: the child drops its groups, then becomes the
    // other user for good (the saved ids too), so no bit of root is left.
    if (::setgroups(0, nullptr) != 0) return "setgroups failed";
    if (::setresgid(OtherGroup, OtherGroup, OtherGroup) != 0) return "setresgid failed";
    if (::setresuid(OtherUser, OtherUser, OtherUser) != 0) return "setresuid failed";
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    ::getresuid(&ruid, &euid, &suid);
    ::getresgid(&rgid, &egid, &sgid);
    if (ruid != OtherUser || euid != OtherUser || suid != OtherUser || rgid != OtherGroup || egid != OtherGroup ||
        sgid != OtherGroup || ::getgroups(0, nullptr) != 0)
      return "the child is still another user than " + QByteArray::number(OtherUser);
    if (::setuid(0) == 0) return "the child could become root again";
  }
  if (::access(folder.constData(), W_OK) == 0) return "the folder can still be written: " + folder;
  if (::access(folder.constData(), R_OK | X_OK) != 0) return "the folder cannot be read: " + folder;
  return {};
}

}  // namespace

ChildSave saveInChild(const std::function<int()>& save, SaveFault fault, const QString& folder, long limit) {
  ChildSave out;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return out;
  const bool asRoot = ::geteuid() == 0;
  const QByteArray local = QFile::encodeName(QFileInfo(folder).absoluteFilePath());
  // Modes changed for the run, put back afterwards.
  std::vector<std::pair<QByteArray, mode_t>> modes;
  const auto setMode = [&modes](const QByteArray& path, mode_t mode) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return;
    modes.emplace_back(path, st.st_mode & 07777);
    ::chmod(path.constData(), mode);
  };
  if (fault == SaveFault::ReadOnlyFolder && !asRoot) setMode(local, 0555);
  if (fault == SaveFault::ReadOnlyFolder && asRoot) {
    // The other user must reach the folder and read its files, as a pupil
    // reads a shared folder he may not write; the test's folders are 0700
    // and owned by root, so 0755 leaves them readable and not writable.
    for (QString at = QString::fromLocal8Bit(local); at.size() > 1 && at != QDir::tempPath();
         at = QFileInfo(at).absolutePath())
      setMode(QFile::encodeName(at), 0755);
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const QByteArray setupFault = setUpFault(fault, local, limit, asRoot);
    if (!setupFault.isEmpty()) {
      platform::writeAll(pipeEnds[1], '!' + setupFault);
      ::_exit(4);
    }
    GivingUpBoxes boxes;
    platform::setMessageBoxService(&boxes);
    const int result = save();
    QByteArray report = QByteArray::number(result);
    for (const QString& p : boxes.prompts) report += '\x1e' + p.toUtf8();
    platform::writeAll(pipeEnds[1], report);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  QByteArray report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  for (auto it = modes.rbegin(); it != modes.rend(); ++it) ::chmod(it->first.constData(), it->second);
  if (report.startsWith('!')) {
    out.setupFault = QString::fromLocal8Bit(report.mid(1));
  } else if (child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !report.isEmpty()) {
    const QList<QByteArray> parts = report.split('\x1e');
    out.finished = true;
    out.result = parts[0].toInt();
    for (qsizetype i = 1; i < parts.size(); ++i) out.boxes << QString::fromUtf8(parts[i]);
  } else if (child < 0) {
    out.setupFault = QStringLiteral("fork failed");
  } else {
    out.setupFault = QStringLiteral("the child ended without a report (status %1)").arg(status);
  }
  return out;
}

}  // namespace testsupport
