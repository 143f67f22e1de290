#pragma once
// What Lindro's dialogue and listening windows do alike with the scoring:
// every answer event with the flag True and the weight 100, and score slots
// 0..yläraja that share 100 points among `jakaja` scored items.
#include "engine/scoring/mPisteytys.h"

#include <cstdint>

namespace Lindron_pisteet {

inline void Pisteytä(std::int16_t kohta, std::int16_t tapahtuma) {
  bool sakotetaan = true;
  float paino = 100.0F;
  mPisteytys::Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
}

// Existing slots keep what the exercise loader stored in them.
inline void Mitoita_pistepaikat(int yläraja, int jakaja) {
  auto& paikat = mPisteytys::Pistepaikat;
  paikat.resize(static_cast<std::size_t>(yläraja + 1));
  for (PistePaikkaTietue& paikka : paikat) paikka.Jäljellä = static_cast<float>(100.0 / jakaja);
}

// The score gauge's two values: slot `kohta`'s remaining share and slot 0's.
template <class Mittari>
void Päivitä_mittari(const Mittari& mittari, int kohta) {
  const auto& paikat = mPisteytys::Pistepaikat;
  if (mittari && kohta >= 0 && static_cast<std::size_t>(kohta) < paikat.size())
    mittari(paikat[static_cast<std::size_t>(kohta)].Jäljellä, paikat[0].Jäljellä);
}

}  // namespace Lindron_pisteet
