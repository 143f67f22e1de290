#pragma once
// Tests: the user's private runtime folder inside a temporary folder, so
// that tests never meet real programs or each other. Started programs
// inherit it through the environment.
#include "platform/testsupport/tempfolder.h"

#include <QByteArray>
#include <QtGlobal>

namespace ipctesting {

class PrivateRuntime {
public:
  PrivateRuntime() : old_(qgetenv("XDG_RUNTIME_DIR")), had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit());
  }
  ~PrivateRuntime() {
    if (had_)
      qputenv("XDG_RUNTIME_DIR", old_);
    else
      qunsetenv("XDG_RUNTIME_DIR");
  }
  const testsupport::TempFolder& folder() const { return folder_; }

private:
  testsupport::TempFolder folder_;
  QByteArray old_;
  bool had_;
};

}  // namespace ipctesting
