#pragma once
// The page of the placement window: built from mSijoittelu's rows, its
// run-time controls removed before another exercise, one row's slots laid
// out again. The window is mSijoittelu::Lomake.
#include <cstdint>

namespace mSijoittelu {

void Alusta_sijoittelu();
void Rakenna_sivu();
void Poista_kontrollit();
void Asettele_paikat(std::int16_t rivi);

}  // namespace mSijoittelu
