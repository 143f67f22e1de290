#pragma once
// Proof that a save is crash-safe: a child process saves over and over and is
// killed (SIGKILL) at a random moment, many times; after each kill the file
// must hold one whole version. And saves that fail in a child: a file-size
// limit (what a full disk does to a write) or a folder the child cannot
// write, with the message boxes the save showed.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace testsupport {

struct KillRun {
  int kills = 0;          // children killed during their saves
  int changes = 0;        // kills after which the file held another version than before
  QStringList faults;     // what was found on disk that is no whole version
};

// save(k) writes version k (1 or 2) through the program's own save; the child
// saves 1, 2, 1, 2, ... until it is killed. localPath is the saved file;
// versions are its whole contents, one of which it must hold after every kill
// (the first is what is on disk before the run). Stops after `rounds` kills
// or when `budget` has passed.
KillRun killDuringSaves(const QString& localPath, const std::function<void(int version)>& save,
                        const std::vector<QByteArray>& versions, int rounds, std::chrono::milliseconds budget);

enum class SaveFault {
  FileSizeLimit,  // writes beyond `limit` bytes fail (SIGXFSZ ignored), as on a full disk
  ReadOnlyFolder, // the child cannot write in `folder` (as root it runs as another user)
};

struct ChildSave {
  bool finished = false;  // the child returned from save and reported
  int result = 0;         // what save returned
  QStringList boxes;      // prompts of the message boxes shown, each answered so as to give up
  QString setupFault;     // why the fault could not be set up in the child (then it did not save)
};

// Runs save in a child under the fault; folder is the folder the fault
// applies to (ReadOnlyFolder), limit the largest file the child may write.
// The child saves only once the fault is proven in place: the limit read
// back, or (as root: after dropping to another user and group) the folder
// refused for writing.
ChildSave saveInChild(const std::function<int()>& save, SaveFault fault, const QString& folder = {},
                      long limit = 0);

}  // namespace testsupport
