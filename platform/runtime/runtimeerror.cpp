/*
 * Puts number and description into the what() text and keeps both for the accessors.
 */
#include "platform/runtime/runtimeerror.h"

namespace platform {

RuntimeError::RuntimeError(int number, const QString& description)
    : std::runtime_error(("run-time error " + std::to_string(number) + ": " + description.toStdString())),
      number_(number), description_(description) {}

}  // namespace platform
