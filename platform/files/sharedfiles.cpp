#include "platform/files/sharedfiles.h"

#include "platform/files/descriptors.h"
#include "platform/files/filestamp.h"
#include "platform/files/paths.h"
#include "platform/files/storagefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// Tries again after a short, random pause: waiters started together do not
// all come back at the same moment, and a lock held for a few milliseconds
// is had a few milliseconds after it is released (QLockFile's own wait
// doubles its pause up to seconds).
std::chrono::milliseconds pauseBeforeRetry() {
  return std::chrono::milliseconds(1 + QRandomGenerator::global()->bounded(12));
}

// A new file beside the target under a hidden name of its own, made with
// the same permissions as any new file (the temporary-file class would make
// it readable by its owner only, and other pupils' programs must read it).
struct BesideFile {
  int fd = -1;
  QByteArray path;
};
BesideFile createBeside(const QFileInfo& target) {
  BesideFile out;
  for (int attempt = 0; attempt < 8 && out.fd < 0; ++attempt) {
    out.path = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + u'.' +
                                 QString::number(QRandomGenerator::system()->generate64(), 36));
    out.fd = ::open(out.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out.fd < 0 && errno != EEXIST) break;
  }
  return out;
}

bool folderOfExists(const QString& localPath) {
  const files_detail::FileStamp folder = files_detail::stampOf(QFileInfo(localPath).absolutePath());
  return folder.exists && folder.isFolder;
}

}  // namespace

FileLock::FileLock(const QString& programPath, std::chrono::milliseconds staleTime) {
  const QString local = resolvePath(programPath);
  if (local.isEmpty()) return;
  lock_ = std::make_unique<QLockFile>(local + QStringLiteral(".lock"));
  lock_->setStaleLockTime(staleTime);
}

FileLock::~FileLock() { unlock(); }

bool FileLock::lock(std::chrono::milliseconds wait) {
  if (!lock_) return false;
  if (lock_->isLocked()) return true;
  // The lock file carries its holder: a disk that takes no bytes takes no lock.
  if (files_detail::storageFaultAt(lock_->fileName()) != StorageFault::None) return false;
  const auto end = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // tryLock also removes a stale lock it finds.
    if (lock_->tryLock(std::chrono::milliseconds::zero())) return true;
    if (lock_->error() != QLockFile::LockFailedError) return false;  // no lock can be made there
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(pauseBeforeRetry());
  }
}

void FileLock::unlock() {
  if (lock_ && lock_->isLocked()) lock_->unlock();
}

bool FileLock::isLocked() const { return lock_ && lock_->isLocked(); }

QString FileLock::lockPath() const { return lock_ ? lock_->fileName() : QString(); }

bool appendToFile(const QString& programPath, const QByteArray& bytes) {
  const QString local = resolvePath(programPath);
  if (local.isEmpty() || !folderOfExists(local)) return false;
  if (files_detail::writeRefused(local, bytes.size())) return false;
  // O_APPEND: every write lands at the end as it is then, whoever wrote last.
  const int fd = ::open(QFile::encodeName(local).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = writeAll(fd, bytes);
  return ::close(fd) == 0 && written;
}

bool appendToSharedFile(const QString& programPath, const QByteArray& bytes) {
  FileLock lock(programPath);
  lock.lock(std::chrono::seconds(2));
  return appendToFile(programPath, bytes);
}

CreateResult createFileExclusively(const QString& programPath, const QByteArray& bytes) {
  const QString local = resolvePath(programPath);
  if (local.isEmpty() || !folderOfExists(local)) return CreateResult::Failed;
  const QByteArray target = QFile::encodeName(local);
  // A folder in the file's place is no file another program made: nothing
  // of the name can be created.
  if (files_detail::stampOf(local).isFolder) return CreateResult::Failed;
  if (files_detail::nameExists(local)) return CreateResult::AlreadyExists;
  if (files_detail::writeRefused(local, bytes.size())) return CreateResult::Failed;

  // Whole before it has its name: written beside under a hidden name, then
  // linked, which fails when the name exists.
  const QFileInfo info(local);
  const BesideFile beside = createBeside(info);
  if (beside.fd >= 0) {
    const bool written = writeAll(beside.fd, bytes) && ::fsync(beside.fd) == 0;
    const bool closed = ::close(beside.fd) == 0;
    const int linked = written && closed ? ::link(beside.path.constData(), target.constData()) : -1;
    const int linkError = errno;
    ::unlink(beside.path.constData());
    if (linked == 0) return CreateResult::Created;
    if (!written || !closed) return CreateResult::Failed;
    if (linkError == EEXIST) return CreateResult::AlreadyExists;
    // Folders without hard links (some shares) take the exclusive creation
    // below.
    if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != ENOSYS && linkError != EMLINK)
      return CreateResult::Failed;
  }

  const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? CreateResult::AlreadyExists : CreateResult::Failed;
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written) {
    ::unlink(target.constData());
    return CreateResult::Failed;
  }
  return CreateResult::Created;
}

}  // namespace platform
