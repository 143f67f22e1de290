/*
 * Reads file metadata through stat and lstat and turns it into stamps that caches can compare.
 * stampOf fills a stamp from the inode; settled later sets its two times against the real-time
 * clock plus a shared atomic offset, which is zero unless a test moves it.
 */
#include "platform/files/filestamp.h"

#include <QFile>
#include <atomic>
#include <sys/stat.h>
#include <time.h>

namespace platform::files_detail {

namespace {

constexpr std::int64_t SettleNs = 2'000'000'000;
std::atomic<std::int64_t> clockOffsetNs{0};

std::int64_t toNs(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

}  // namespace

bool FileStamp::settled() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t nowNs = toNs(now) + clockOffsetNs.load();
  // A change 1.5 s ago, or one dated in the future, leaves less than 2 s and counts as unsettled.
  return nowNs - modifiedNs >= SettleNs && nowNs - changedNs >= SettleNs;
}

void setSettleClockOffsetForTests(std::int64_t ns) { clockOffsetNs.store(ns); }

FileStamp stampOf(const QString& localPath) {
  FileStamp s;
  if (localPath.isEmpty()) return s;
  struct stat st{};
  if (::stat(QFile::encodeName(localPath).constData(), &st) != 0) return s;
  s.exists = true;
  s.isFolder = S_ISDIR(st.st_mode);
  s.size = st.st_size;
  s.modifiedNs = toNs(st.st_mtim);
  s.changedNs = toNs(st.st_ctim);
  s.device = st.st_dev;
  s.inode = st.st_ino;
  return s;
}

bool nameExists(const QString& localPath) {
  if (localPath.isEmpty()) return false;
  struct stat st{};
  return ::lstat(QFile::encodeName(localPath).constData(), &st) == 0;
}

}  // namespace platform::files_detail
