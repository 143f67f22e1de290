/*
 * Holds the one registered word-data implementation, unowned, and hands it out, throwing while
 * none is registered.
 */
#include "vocabulary/crossword/Sanastoyhteys.h"

#include <stdexcept>

namespace Pulmat {
namespace {
Sanastoyhteys* Yhteys = nullptr;
}

void Aseta_sanastoyhteys(Sanastoyhteys* yhteys) { Yhteys = yhteys; }

Sanastoyhteys& Sanastot() {
  if (!Yhteys) throw std::logic_error("no vocabulary registered for the puzzles");
  return *Yhteys;
}

}  // namespace Pulmat
