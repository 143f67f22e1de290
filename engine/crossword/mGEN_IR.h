#pragma once
// The workbook's crossword generator: lays the words of
// mIsoristikko::Sanaluettelo out so that every word after the first crosses
// one already placed, within 25 columns by 23 rows. Up to 5 attempts, the
// one with most words kept. Every draw comes from the program's one random
// sequence, in a fixed order, so a seeded run is repeatable.
#include "engine/crossword/Sijoitettu_sana.h"

#include <cstdint>
#include <vector>

namespace mGEN_IR {

// The placed words: entry 0 blank, 1..Sijoitettuja in the order placed.
// After a successful Luo_ristikko the chosen layout, columns and rows from
// 1; the stored-layout reader fills the same list.
inline std::vector<SijoitettuSanaTietue> Sijoitetut{1};
inline std::int16_t Sijoitettuja = 0;

constexpr std::int16_t Suurin_leveys = 25, Suurin_korkeus = 23, Kierroksia = 5, Enimmäissanat = 35;

// True: Sijoitetut holds a layout of at least 0.7 of the words (Lindro: of
// at least one word). A layout whose only word is empty (no entry could be
// used) is no layout. False: Sijoitetut holds the last attempt, which must
// not be displayed.
bool Luo_ristikko();

inline void Nollaa() {
  Sijoitetut.assign(1, SijoitettuSanaTietue{});
  Sijoitettuja = 0;
}

}  // namespace mGEN_IR
