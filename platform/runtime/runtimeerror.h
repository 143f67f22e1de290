#pragma once
// A run-time error of the original runtime, with its number, so that code
// which the programs guard with "on error, take this path" can catch it.
#include <QString>
#include <stdexcept>

namespace platform {

enum RuntimeErrorNumber : int {
  InvalidCall = 5,        // invalid procedure call or argument
  Overflow = 6,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  BadFileName = 52,
  FileNotFound = 53,
  InputPastEnd = 62,
  DiskFull = 61,
  PermissionDenied = 70,
  PathFileAccess = 75,
  PathNotFound = 76,
};

class RuntimeError : public std::runtime_error {
public:
  RuntimeError(int number, const QString& description = {});
  int number() const { return number_; }
  QString description() const { return description_; }

private:
  int number_;
  QString description_;
};

}  // namespace platform
