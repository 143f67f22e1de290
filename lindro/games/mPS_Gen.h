#pragma once
// Lindro's word-search generator: places the words of mPiilosana::Sanat
// across or down in the grid, up to 10 attempts, and keeps the attempt that
// placed most, in placement order.
#include <cstdint>

namespace mPS_Gen {

inline std::int16_t Leveys = 11;
inline std::int16_t Korkeus = 11;
constexpr std::int16_t Yrityksiä = 10;

// Replaces mPiilosana::Sanat with the words placed, upper case; a single
// empty record when none could be.
void Luo_piilosana();

}  // namespace mPS_Gen
