#pragma once
// The vocabulary program's big crossword generator (types 7 "Isoristikko":
// foreign answers to Finnish clues, and 8 "Kotiristikko": the other way
// round): up to 15 words of the pupil's selection crossing each other
// within 25 columns by 12 rows, the best of 5 attempts. Every draw comes
// from the program's one random sequence.
#include "engine/crossword/Sijoitettu_sana.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace GEN_IR {

constexpr std::int16_t Isoristikko = 7, Kotiristikko = 8;
constexpr std::int16_t Enimmäisleveys = 25, Enimmäiskorkeus = 12, Yrityksiä = 5, Sanatavoite = 15;

// Entry 0 blank; 1..Sijoitettujen_määrä the words as laid, from column and
// row 1; Lähdeindeksi is the Sanasto index.
inline std::vector<SijoitettuSanaTietue> Sijoitetut_sanat{1};
inline std::int16_t Sijoitettujen_määrä = 0;

// Lays the words out; the progress (0..1, never moving back) goes to
// `edistyminen`. A lone word taller than 12 rows is turned across, so
// that every layout fits the display grid; a layout whose only word is
// empty (no word of the selection could be used) counts 0 words.
void Muodosta_ristikko(std::int16_t tyyppi, const std::function<void(double)>& edistyminen = {});

inline void Nollaa() {
  Sijoitetut_sanat.assign(1, SijoitettuSanaTietue{});
  Sijoitettujen_määrä = 0;
}

}  // namespace GEN_IR
