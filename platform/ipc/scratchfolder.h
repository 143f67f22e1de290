#pragma once
// A program's scratch folder: temporary files that the pupil's session reads
// back while it runs (pictures a text control takes by file, the clip being
// played). It lies in the private runtime folder, which is local like the
// sockets in it and readable by the user only; the system's temporary
// folder (TMPDIR) may be a network share that drops while the pupil works,
// and serves only where the private folder cannot be used.
#include <QString>
#include <memory>

class QTemporaryDir;

namespace platform {

class ScratchFolder {
public:
  // `prefix` begins the folder's name ("tarmelo4" gives "tarmelo4-XXXXXX").
  explicit ScratchFolder(QString prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder's local path, mode 0700: made at first use, and made again
  // when it has gone (a clean-up of the runtime folder under the running
  // program); empty when no folder can be made, tried again next time.
  QString path();
  // The folder removed with what it holds; the next path() makes a new one.
  void remove();

private:
  QString prefix_;
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace platform
