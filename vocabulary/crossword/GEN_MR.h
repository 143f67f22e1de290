#pragma once
// The worm crossword's generator (type 9 "Kuvaristikko"): a key word of up
// to 9 letters down one column, and for each of its letters a row word that
// holds it, the whole figure at most 20 letters wide.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct Pulmasana;

namespace GEN_MR {

struct MatosanaTietue {
  std::int16_t Sanaindeksi = 0;
  std::int16_t Avainkohta = 0;  // where the key letter is in Sana (1-based); 0 for the key
  QString Sana;                 // upper case
  QString Vihje;
  std::int16_t Kuvanumero = 0;
  std::int16_t Äänenumero = 0;

  bool operator==(const MatosanaTietue&) const = default;
};

// Entry 0 the key word, 1..L the rows from the top.
inline std::vector<MatosanaTietue> Matosanat{1};
// L when every key letter got its row, 0 when the generation failed.
inline std::int16_t Matorivien_määrä = 0;
inline std::int16_t Avainsanan_indeksi = 0;

constexpr int Pisin_avainsana = 9, Leveimmillään = 20;

void Muodosta_matoristikko(const std::function<void(double)>& edistyminen = {});

// A word as its row shows it, trimmed and upper case: with inflection on, a
// Swedish noun carries its inflection class ("BIL 2") or its article form
// ("EN *BIL").
QString Rivin_teksti(const Pulmasana& sana);

inline void Nollaa() {
  Matosanat.assign(1, MatosanaTietue{});
  Matorivien_määrä = 0;
  Avainsanan_indeksi = 0;
}

}  // namespace GEN_MR
