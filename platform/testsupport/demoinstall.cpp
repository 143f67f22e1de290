#include "platform/testsupport/demoinstall.h"

#include "platform/files/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {

bool copyTree(const QString& from, const QString& to, const QString& skipped) {
  if (!QFileInfo(from).isDir()) return false;
  QDirIterator all(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (all.hasNext()) {
    const QString file = all.next();
    const QString relative = QDir(from).relativeFilePath(file);
    if (relative == skipped) continue;
    const QString copy = to + u'/' + relative;
    QDir().mkpath(QFileInfo(copy).path());
    // A file another test's program wrote and removed meanwhile (a save's
    // temporary beside its target) is no part of the demo.
    if (!QFile::copy(file, copy) && QFileInfo::exists(file)) return false;
  }
  return true;
}

// Where the private runtime folder goes: a local folder that holds sockets.
QString runtimeBase() {
  const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QDir::isAbsolutePath(session) && QFileInfo(session).isDir()) return session;
  return QStringLiteral("/tmp");
}

}  // namespace

DemoInstall::DemoInstall(const QString& dist, const QString& program, const QStringList& emptyFolders)
    : runtime_(runtimeBase() + QStringLiteral("/orvi-test-XXXXXX")), oldCurrent_(QDir::currentPath()),
      oldRuntime_(qgetenv("XDG_RUNTIME_DIR")) {
  qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
  ok_ = copyTree(dist, path(), program);
  for (const QString& empty : emptyFolders) QDir().mkpath(path() + u'/' + empty);
  platform::setProgramFolder(path());
  QDir::setCurrent(path());
}

DemoInstall::~DemoInstall() {
  platform::setProgramFolder({});
  QDir::setCurrent(oldCurrent_);
  if (oldRuntime_.isNull())
    qunsetenv("XDG_RUNTIME_DIR");
  else
    qputenv("XDG_RUNTIME_DIR", oldRuntime_);
}

}  // namespace testsupport
