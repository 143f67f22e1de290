#pragma once
// The whole part of n times the program's next uniform random number: a draw
// from 0 .. n - 1 (0 for n <= 0, which still takes a number, so that the
// sequence stays as the draw order says). Formed in double precision, so the
// draw never reaches n however large n is.
#include "platform/text/random.h"

#include <algorithm>
#include <cmath>

namespace mGEN_IR {

inline int Arvo_alle(int n) {
  const double r = platform::vb::Rnd();
  if (n <= 0) return 0;
  return std::clamp(static_cast<int>(std::floor(n * r)), 0, n - 1);
}

}  // namespace mGEN_IR
