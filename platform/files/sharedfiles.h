#pragma once
// Files that several programs change at once, on one machine or on many
// machines sharing a folder (a network share mounted here): a lock file
// beside a file for its read-modify-write, an append that keeps every
// writer's lines, and the creation of a file that must not exist yet.
#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

namespace platform {

// A lock file beside a shared file: programPath + ".lock". Made with
// exclusive creation, so it holds on a network share too, and it carries
// the holder's process, program and machine. A lock whose holder has ended
// on this machine is taken over at once; one older than the stale time is
// taken as left by a program or machine that crashed, so a pupil is never
// locked out for longer. Every program that changes the file takes its lock
// around reading it and writing it back; the lock is released when the
// object goes. Not recursive: one holder per path in a process.
class FileLock {
public:
  // The stale time: longer than any read-modify-write under the lock takes
  // on a slow share, short enough that a crash costs the pupil little.
  static constexpr std::chrono::milliseconds DefaultStaleTime{15000};
  // How long a lock waits by default: past the stale time, so a lock left
  // by a crash is always overcome.
  static constexpr std::chrono::milliseconds DefaultWait{20000};

  explicit FileLock(const QString& programPath, std::chrono::milliseconds staleTime = DefaultStaleTime);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock, waiting up to `wait` while another holds it; false when
  // it could not be had (held all along, or the folder refuses the file).
  bool lock(std::chrono::milliseconds wait = DefaultWait);
  void unlock();
  bool isLocked() const;
  // The lock file's local path; empty for a path that resolves to nothing.
  QString lockPath() const;

private:
  std::unique_ptr<QLockFile> lock_;
};

// Appends the bytes to the end of the file in one write, creating the file
// when missing: writers at the same moment each keep their bytes whole.
// False on any failure; a missing folder is not created.
bool appendToFile(const QString& programPath, const QByteArray& bytes);

// The same under the file's lock, for a file that programs on other
// machines append to as well (a log on a share, where the end of the file
// as another machine left it is not always seen): the lock is waited for a
// moment only, and a log line is written even when it cannot be had.
bool appendToSharedFile(const QString& programPath, const QByteArray& bytes);

// Creates the file with the bytes only when no file of the name exists:
// another program creating the same name at the same moment gets
// AlreadyExists, never a file that replaced this one. The file appears
// whole (written beside it, then linked to its name); where the folder
// cannot link, it is created exclusively and written in place. A folder in
// the file's place is Failed.
enum class CreateResult { Created, AlreadyExists, Failed };
CreateResult createFileExclusively(const QString& programPath, const QByteArray& bytes);

}  // namespace platform
