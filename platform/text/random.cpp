#include "platform/text/random.h"

#include <chrono>
#include <mutex>

namespace platform::vb {
namespace {

// xorshift32: small, fully defined, and the same sequence for the same seed
// on every machine.
struct Generator {
  std::mutex mutex;
  std::uint32_t state = 0x2545F491u;  // a fixed start, as Rnd without Randomize
};

Generator& generator() {
  static Generator g;
  return g;
}

// Spreads nearby seeds apart and never leaves the state at 0, where
// xorshift would stay for ever.
std::uint32_t mixSeed(std::uint32_t seed) {
  std::uint32_t z = seed + 0x9E3779B9u;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  z ^= z >> 16;
  return z == 0 ? 0x2545F491u : z;
}

}  // namespace

float Rnd() {
  Generator& g = generator();
  std::lock_guard lock(g.mutex);
  std::uint32_t x = g.state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  g.state = x;
  // The top 24 bits fill a float's mantissa exactly, so 1.0 never appears.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void Randomize() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count() ^
                     std::chrono::steady_clock::now().time_since_epoch().count();
  Randomize(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32));
}

void Randomize(std::uint32_t seed) {
  Generator& g = generator();
  std::lock_guard lock(g.mutex);
  g.state = mixSeed(seed);
}

}  // namespace platform::vb
