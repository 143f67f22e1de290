#pragma once
// The hand-over to the reader window, which lies above the start-up: the
// start form calls it in an automatic start and the login form after a
// login; the program's wiring loads the reader window there.
#include "platform/runtime/servicepoint.h"

namespace Lukijaikkunaan {
inline platform::ServicePoint<void()> Avaa{"Lukijaikkunaan::Avaa"};
}  // namespace Lukijaikkunaan
