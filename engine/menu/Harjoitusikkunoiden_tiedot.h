#pragma once
// What the exercise-window helpers read of the running exercise's own data:
// the grammar-topic references its loader keeps, and the modes of the
// word-hit game and the dictation. The exercise modules (or the program's
// main) set their entries; an unset entry reads as no reference, and the
// modes as their start values.
#include "engine/scoring/Harjoitustiedostot.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Harjoitusikkunoiden_tiedot {

// Reference j of item kohta, or of the whole exercise when kohta < 0;
// nullptr when the list or the entry is missing.
using Aiheviitteet = std::function<const TekstipariTietue*(std::int16_t kohta, std::int16_t j)>;
// By exercise type 1 (hit game) .. 5 (matching); element 0 is unused.
inline std::array<Aiheviitteet, 6> Aiheviitteet_tyypeittäin;

// mOsuma.Pelitila: 3 when the hit game's window loads, 3 or 4 after.
inline std::function<std::int16_t()> Osuman_pelitila;
// mSanelu.Sanelulaji: 1 word dictation, 2 sentence dictation.
inline std::function<std::int16_t()> Sanelulaji;

inline void Nollaa() {
  Aiheviitteet_tyypeittäin = {};
  Osuman_pelitila = nullptr;
  Sanelulaji = nullptr;
}

}  // namespace Harjoitusikkunoiden_tiedot
