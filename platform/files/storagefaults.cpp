/*
 * Keeps the faults in one map for the whole process, from folder path to fault, with a mutex
 * around each access. A lookup starts at the path itself and climbs to the root, so the nearest
 * entry decides. Folder creation asks the same map, where only ReadOnly stops it.
 */
#include "platform/files/storagefaults.h"

#include "platform/files/filestamp.h"
#include "platform/files/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <map>

namespace platform {

namespace {

QMutex& faultMutex() {
  static QMutex m;
  return m;
}

std::map<QString, StorageFault>& faults() {
  static std::map<QString, StorageFault> f;
  return f;
}

// Used for storing and for looking up, so "/t/reg/" and "/t/x/../reg" meet in one key.
QString cleanFolder(const QString& local) { return QDir::cleanPath(QFileInfo(local).absoluteFilePath()); }

}  // namespace

void setStorageFault(const QString& localFolder, StorageFault fault) {
  const QMutexLocker lock(&faultMutex());
  if (fault == StorageFault::None)
    faults().erase(cleanFolder(localFolder));
  else
    faults()[cleanFolder(localFolder)] = fault;
}

void clearStorageFaults() {
  const QMutexLocker lock(&faultMutex());
  faults().clear();
}

bool createFolder(const QString& programPath) {
  const QString resolved = resolvePath(programPath);
  if (resolved.isEmpty()) return false;
  // With a trailing slash left on, absolutePath() below would give the folder itself as its own
  // parent.
  const QString local = QDir::cleanPath(resolved);
  const files_detail::FileStamp here = files_detail::stampOf(local);
  if (here.exists) return here.isFolder;
  const files_detail::FileStamp parent = files_detail::stampOf(QFileInfo(local).absolutePath());
  if (!parent.exists || !parent.isFolder) return false;
  if (files_detail::storageFaultAt(local) == StorageFault::ReadOnly) return false;
  // The result is not looked at: mkdir also fails when another program was quicker, so the stamp
  // taken afterwards decides.
  QDir().mkdir(local);
  const files_detail::FileStamp made = files_detail::stampOf(local);
  return made.exists && made.isFolder;
}

namespace files_detail {

StorageFault storageFaultAt(const QString& localPath) {
  const QMutexLocker lock(&faultMutex());
  if (faults().empty() || localPath.isEmpty()) return StorageFault::None;
  QString path = cleanFolder(localPath);
  for (;;) {
    if (const auto it = faults().find(path); it != faults().end()) return it->second;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0 || path == QStringLiteral("/")) return StorageFault::None;
    // "/t/reg" becomes "/t", then "/": a slash at index 0 is kept, so the root is looked up too.
    path.truncate(slash == 0 ? 1 : slash);
  }
}

bool writeRefused(const QString& localPath, qsizetype bytes) {
  switch (storageFaultAt(localPath)) {
    case StorageFault::None: return false;
    case StorageFault::DiskFull: return bytes > 0;
    case StorageFault::ReadOnly: return true;
  }
  return false;
}

}  // namespace files_detail

}  // namespace platform
