#pragma once
// The word search's keyboard cursor: one move with the wrap at the grid's
// edges, on over revealed cells.
#include "engine/crossword/Piilosanaruudukko.h"

#include <cstdint>

namespace mPiilosana {

// One step in the direction with the keyboard's wrap: past an edge the
// cursor goes on from the opposite edge of the next (or previous) column or
// row; a diagonal that leaves the top or bottom wraps its row only.
void Askel_kiertäen(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta, int leveys, int korkeus);

// Steps on (with the wrap) until a cell that is not revealed; stays put when
// every cell is revealed.
void Siirrä_kohdistinta(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta,
                        const Piilosanaruudukko& ruudukko);

}  // namespace mPiilosana
