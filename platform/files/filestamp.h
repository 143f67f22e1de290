#pragma once
// What a cache needs to know about a file or folder to tell whether it
// changed since it was last read. Callers outside the file layer take it
// through platform::fileStamp (filereads.h).
#include <QString>
#include <cstdint>

namespace platform::files_detail {

struct FileStamp {
  bool exists = false;
  bool isFolder = false;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;  // content change time
  std::int64_t changedNs = 0;   // inode change time: also moves when a tool restores the mtime
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool operator==(const FileStamp&) const = default;
  // True once both change times lie a couple of seconds in the past. A file
  // changed again within the clock's granularity could keep its stamp, so a
  // cache may only trust what it read from a settled file.
  bool settled() const;
};

// Tests move the clock that settled() reads forward, so that a folder they
// have just dated back counts as settled.
void setSettleClockOffsetForTests(std::int64_t ns);

// Follows symbolic links; exists == false when there is nothing.
FileStamp stampOf(const QString& localPath);
// True when the name exists at all (a dangling link counts).
bool nameExists(const QString& localPath);

}  // namespace platform::files_detail
