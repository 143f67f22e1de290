#pragma once
// The program's one random generator behind Rnd and Randomize. Every shuffle
// and draw goes through it, so tests can seed it and pin the outcome.
#include <cstdint>

namespace platform::vb {

// Next value in [0, 1).
float Rnd();
// Seeds from the clock, like Randomize without an argument.
void Randomize();
// Seeds with a fixed value (tests, reproducible runs).
void Randomize(std::uint32_t seed);

}  // namespace platform::vb
