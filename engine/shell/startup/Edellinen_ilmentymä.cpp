#include "engine/shell/startup/Edellinen_ilmentymä.h"

#include "platform/ipc/runtimefolder.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace mMain {

namespace {

std::unique_ptr<QLockFile>& Lukko() {
  static std::unique_ptr<QLockFile> lukko;
  return lukko;
}

}  // namespace

bool Edellinen_ilmentymä(const QString& ohjelma) {
  if (Lukko()) return false;
  const QString kansio = platform::privateRuntimeFolder();
  if (kansio.isEmpty()) return false;
  auto lukko = std::make_unique<QLockFile>(QDir(kansio).filePath(ohjelma + QStringLiteral(".lock")));
  // Never stale while its process lives; a crashed holder's lock is removed.
  lukko->setStaleLockTime(0);
  if (!lukko->tryLock(0)) return lukko->error() == QLockFile::LockFailedError;
  Lukko() = std::move(lukko);
  return false;
}

void Vapauta_ilmentymän_lukko() { Lukko().reset(); }

}  // namespace mMain
