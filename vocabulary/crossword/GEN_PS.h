#pragma once
// The vocabulary program's word-search generator (types 5 "Sanapiilo" and 6
// "Kuvapiilo"): up to 12 words (8 with picture clues) of the common word
// pick placed across or down in 16 columns by 8 rows, the best of 10
// attempts.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace GEN_PS {

struct PiilosanaTietue {
  QString Kokosana;  // the foreign text, trimmed, as the vocabulary holds it
  QString Sana;      // the text laid in the grid
  std::int16_t Sanaindeksi = 0;
  QString Vihje;     // the Finnish text, trimmed
  std::int16_t Kuvanumero = 0;
  std::int16_t Äänenumero = 0;
  std::int16_t Rivi = 0;    // 1-based
  std::int16_t Sarake = 0;  // 1-based
  std::int16_t Suunta = 0;  // 2 or 4 as placed

  bool operator==(const PiilosanaTietue&) const = default;
};

constexpr int Leveys = 16, Korkeus = 8, Yrityksiä = 10;
constexpr std::int16_t Sanavihjeet = 1, Kuvavihjeet = 2;

// Entry 0 blank; 1..Piilosanoja_sijoitettu the words in placing order.
inline std::vector<PiilosanaTietue> Sijoitetut_piilosanat{1};
inline std::int16_t Piilosanoja_sijoitettu = 0;

// muoto 1 word clues (12 wanted), 2 picture clues (8 wanted, each word with
// a picture of its own). Progress (0..1) to `edistyminen`.
void Muodosta_sanapiilo(std::int16_t muoto, const std::function<void(double)>& edistyminen = {});

inline void Nollaa() {
  Sijoitetut_piilosanat.assign(1, PiilosanaTietue{});
  Piilosanoja_sijoitettu = 0;
}

}  // namespace GEN_PS
