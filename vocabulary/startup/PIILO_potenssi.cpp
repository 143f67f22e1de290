/*
 * Raises 2 to n by repeated doubling; a negative n gives 1.
 */
#include "vocabulary/startup/PIILO_potenssi.h"

namespace PIILO {

std::int32_t Laske_kahden_potenssi(std::int16_t n) {
  std::int32_t tulos = 1;
  for (std::int16_t i = 0; i < n; ++i) tulos *= 2;
  return tulos;
}

}  // namespace PIILO
