#pragma once
// A program's demo install tree (the build's dist/<program>, compiled from
// content/<program>) copied into a temporary folder that is the program's
// folder and the current folder while the copy lives, with a private runtime
// folder, so that the instance lock and window sockets of a program a
// developer has open do not meet the test's. That folder lies in the
// session's own runtime folder (else /tmp, as the programs' own), never in
// the temporary folder: on a network share that takes no socket.
#include "platform/testsupport/tempfolder.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class DemoInstall : public TempFolder {
public:
  // Copies every file of `dist` but the executable `program` and makes the
  // empty folders a fresh install has.
  DemoInstall(const QString& dist, const QString& program, const QStringList& emptyFolders);
  ~DemoInstall();
  DemoInstall(const DemoInstall&) = delete;
  DemoInstall& operator=(const DemoInstall&) = delete;

  // False when the demo tree was not there or not copied whole (build the
  // demo content first); the fixture asserts it.
  bool ok() const { return ok_; }

private:
  QTemporaryDir runtime_;
  QString oldCurrent_;
  QByteArray oldRuntime_;
  bool ok_ = false;
};

}  // namespace testsupport
