#pragma once
// Ending the process from deep inside a handler ("the program ends"), after
// the caller's own clean-up. The default handler quits the event loop and
// exits with the code; tests install a handler that throws ProgramEnded so
// they can check that, and where, the program would have ended.
#include <functional>
#include <stdexcept>

namespace platform {

struct ProgramEnded : std::runtime_error {
  explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
  int exitCode;
};

using ProgramEndHandler = std::function<void(int exitCode)>;

// nullptr restores the default handler. The handler must not return; if it
// does, the process exits anyway.
void setProgramEndHandler(ProgramEndHandler handler);

[[noreturn]] void endProgram(int exitCode = 0);

}  // namespace platform
