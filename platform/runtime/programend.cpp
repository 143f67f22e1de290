#include "platform/runtime/programend.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
ProgramEndHandler handler;
}

void setProgramEndHandler(ProgramEndHandler h) { handler = std::move(h); }

void endProgram(int exitCode) {
  if (handler) handler(exitCode);
  std::fflush(nullptr);
  // Nothing may run after the program has decided to end: no event loop
  // returns into handlers of a program in clean-up.
  std::exit(exitCode);
}

}  // namespace platform
