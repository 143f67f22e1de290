#pragma once
// Tests: the user's private runtime folder inside a temporary folder, so
// that tests never meet real programs or each other. Started programs
// inherit it through the environment. And TMPDIR elsewhere.
#include "platform/testsupport/tempfolder.h"

#include <QByteArray>
#include <QtGlobal>

namespace ipctesting {

// An environment variable naming a temporary folder of its own while the
// object lives; put back afterwards.
class FolderVariable {
public:
  explicit FolderVariable(const char* name) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name_, folder_.path().toLocal8Bit());
  }
  ~FolderVariable() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  FolderVariable(const FolderVariable&) = delete;
  FolderVariable& operator=(const FolderVariable&) = delete;
  const testsupport::TempFolder& folder() const { return folder_; }

private:
  testsupport::TempFolder folder_;
  const char* name_;
  QByteArray old_;
  bool had_;
};

class PrivateRuntime : public FolderVariable {
public:
  PrivateRuntime() : FolderVariable("XDG_RUNTIME_DIR") {}
};

// TMPDIR on a folder of its own, the stand-in of a network share: what a
// session must keep locally may not land there.
class TmpdirElsewhere : public FolderVariable {
public:
  TmpdirElsewhere() : FolderVariable("TMPDIR") {}
};

}  // namespace ipctesting
