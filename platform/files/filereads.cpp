#include "platform/files/filereads.h"

#include "platform/files/filestamp.h"
#include "platform/files/localsave.h"
#include "platform/files/paths.h"
#include "platform/files/storagefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <new>

namespace platform {

namespace {

// No range the programs read comes near this; a larger one is a damaged
// offset table, not a request to honour.
constexpr std::int64_t MaxRangeLength = std::int64_t(1) << 30;

// The local path of an existing regular file, or empty.
QString existingFile(const QString& programPath) {
  const QString local = resolvePath(programPath);
  const files_detail::FileStamp s = files_detail::stampOf(local);
  return (s.exists && !s.isFolder) ? local : QString();
}

}  // namespace

namespace files_detail {

bool saveLocalFileAtomically(const QString& localPath, const QByteArray& bytes) {
  if (localPath.isEmpty()) return false;
  const QFileInfo info(localPath);
  const FileStamp folder = stampOf(info.absolutePath());
  if (!folder.exists || !folder.isFolder) return false;
  if (stampOf(localPath).isFolder) return false;
  if (writeRefused(localPath, bytes.size())) return false;
  QSaveFile file(localPath);
  file.setDirectWriteFallback(false);  // never overwrite in place
  // Unbuffered, so that a write the disk refuses (full, or over the
  // process's file-size limit) fails here, where it is seen: a buffered
  // write fails only in commit's flush, which QSaveFile does not count, and
  // the cut file then replaced the whole old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    file.commit();  // discards the temporary file
    return false;
  }
  return file.commit();
}

}  // namespace files_detail

std::optional<QByteArray> readWholeFile(const QString& programPath) {
  const QString local = existingFile(programPath);
  if (local.isEmpty()) return std::nullopt;
  QFile file(local);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  try {
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::int64_t fileSize(const QString& programPath) {
  const files_detail::FileStamp s = files_detail::stampOf(resolvePath(programPath));
  return (s.exists && !s.isFolder) ? s.size : -1;
}

int readFileRange(const QString& programPath, std::int64_t offset, std::int64_t length, QByteArray& out) {
  out.clear();
  const QString local = existingFile(programPath);
  if (local.isEmpty()) return CannotOpen;
  QFile file(local);
  if (!file.open(QIODevice::ReadOnly)) return CannotOpen;
  if (offset < 0 || !file.seek(offset)) return CannotSeek;
  if (length < 0 || length > MaxRangeLength) return CannotAllocate;
  // Nothing lies at or past the end, not even an empty range; of a range
  // that runs past it only the bytes the file holds are read. The range is
  // measured against the file before anything is allocated: a damaged table
  // naming a huge entry costs nothing.
  const std::int64_t size = file.size();
  if (offset >= size) return ShortRead;
  const std::int64_t inside = std::min(length, size - offset);
  try {
    out = QByteArray(qsizetype(inside), Qt::Uninitialized);
  } catch (const std::bad_alloc&) {
    out.clear();
    return CannotAllocate;
  }
  std::int64_t done = 0;
  while (done < inside) {
    const qint64 n = file.read(out.data() + done, inside - done);
    if (n <= 0) break;
    done += n;
  }
  out.truncate(qsizetype(done));
  if (done < length) return ShortRead;
  file.close();
  if (file.error() != QFileDevice::NoError) return CannotClose;
  return ReadOk;
}

bool saveFileAtomically(const QString& programPath, const QByteArray& bytes) {
  return files_detail::saveLocalFileAtomically(resolvePath(programPath), bytes);
}

bool removeFile(const QString& programPath) {
  const QString local = resolvePath(programPath);
  if (local.isEmpty()) return false;
  const QFileInfo info(local);
  if (info.isDir() && !info.isSymLink()) return false;
  if (!info.exists() && !info.isSymLink()) return false;
  if (files_detail::storageFaultAt(local) == StorageFault::ReadOnly) return false;
  return QFile::remove(local);
}

FileStamp fileStamp(const QString& programPath) { return files_detail::stampOf(resolvePath(programPath)); }

}  // namespace platform
