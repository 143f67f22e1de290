#pragma once
// Small helpers that many tests share.
#include <functional>
#include <string>

namespace testsupport {

// Runs f, which must end the program, and returns the exit code it ended
// with; a test failure (and -999) when it returned instead.
int exitCodeOf(const std::function<void()>& f);

// Runs f and returns the number of the runtime error it raised, 0 for none.
int runtimeErrorOf(const std::function<void()>& f);

// GoogleTest takes ASCII names only: "tyhjät_osat" becomes "tyhjat_osat".
std::string asciiTestName(const char* utf8Name);

}  // namespace testsupport
