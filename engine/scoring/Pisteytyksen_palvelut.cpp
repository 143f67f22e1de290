#include "engine/scoring/Pisteytyksen_palvelut.h"

#include <chrono>

namespace Pisteytyksen_palvelut {

// Milliseconds of a monotonic clock cut to 32 bits, like the system's tick
// count (it wraps after 49.7 days).
std::int32_t Tikit() {
  if (Tikkilaskuri) return Tikkilaskuri();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

}  // namespace Pisteytyksen_palvelut
