#pragma once
// The word-search module's power of two, which the word status code uses.
#include <cstdint>

namespace PIILO {

// 2 to the power n (1 for n = 0, the product of n twos otherwise), 32-bit.
std::int32_t Laske_kahden_potenssi(std::int16_t n);

}  // namespace PIILO
