#include "platform/ipc/scratchfolder.h"

#include "platform/ipc/runtimefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace platform {

ScratchFolder::ScratchFolder(QString prefix) : prefix_(std::move(prefix)) {}

ScratchFolder::~ScratchFolder() = default;

QString ScratchFolder::path() {
  if (dir_ && !QFileInfo(dir_->path()).isDir()) dir_.reset();
  if (!dir_) {
    // A random name of its own, never a fixed one another user could have
    // taken first; QTemporaryDir makes it readable by the user only.
    for (const QString& base : {privateRuntimeFolder(), QDir::tempPath()}) {
      if (base.isEmpty()) continue;
      auto dir = std::make_unique<QTemporaryDir>(base + u'/' + prefix_ + QStringLiteral("-XXXXXX"));
      if (!dir->isValid()) continue;
      dir_ = std::move(dir);
      break;
    }
  }
  return dir_ ? dir_->path() : QString();
}

void ScratchFolder::remove() { dir_.reset(); }

}  // namespace platform
