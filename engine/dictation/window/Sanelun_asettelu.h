#pragma once
// The measures of the dictation window's rows (twips): the square speaker
// buttons, their column centred in the speaker panel with 50 between rows,
// and the room of the answer fields beside them.
#include <cstdint>

namespace Sanelun_asettelu {

struct Kaiutinsarake {
  std::int32_t Koko = 0;  // S
  std::int32_t Alku = 0;  // T
  // Row r (from 1) and the button's left edge in a panel of that inner width.
  double Rivin_ylä(int r) const { return Alku + 50.0 + double(Koko + 50) * (r - 1); }
  double Vasen(double sisäleveys) const { return (sisäleveys - Koko) / 2; }
};
// The column for `rivit` rows (at least 1) in a panel of that inner size.
Kaiutinsarake Kaiuttimet(double sisäleveys, double sisäkorkeus, int rivit);

// The answer fields of one row: one across the panel, or two with 800
// between them in word dictation; each keeps 400 to the panel's edges.
struct Kenttärivi {
  double Vasen1 = 0, Leveys1 = 0;
  double Vasen2 = 0, Leveys2 = 0;
};
Kenttärivi Kentät(double paneelin_sisäleveys, bool kaksi);

}  // namespace Sanelun_asettelu
