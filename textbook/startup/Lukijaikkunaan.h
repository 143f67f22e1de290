#pragma once
// The hand-over to the reader window: the start form calls it in an
// automatic start and the login form after a login. The reader window
// sets it when it exists; the program sets what stands in until then.
#include <functional>

namespace Lukijaikkunaan {
inline std::function<void()> Avaa;
}  // namespace Lukijaikkunaan
