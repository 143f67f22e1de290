// The cell font of the crossword grid, fitted to the room the window leaves.
#include "engine/crossword/Ruudun_fontti.h"
#include "engine/crossword/mIsoristikko.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>

namespace mIsoristikko {

// Rows and columns are counted from 0 to the last one holding a letter, so blank space to the
// right and below costs no room; an empty grid counts as 1 by 1.
std::int16_t Laske_ruudun_koko(int vihjeen_yläreuna, int pohjan_leveys) {
  int suurin_sarake = 0, suurin_rivi = 0;
  for (int x = 0; x < Sarakkeita; ++x) {
    for (int y = 0; y < Rivejä; ++y) {
      if (Ruudukko[x][y].Ratkaisu.isEmpty()) continue;
      suurin_sarake = std::max(suurin_sarake, x);
      suurin_rivi = std::max(suurin_rivi, y);
    }
  }
  const int sarakkeita = suurin_sarake + 1, rivejä = suurin_rivi + 1;
  const int H = vihjeen_yläreuna - 50 - Ylämarginaali;
  const int W = pohjan_leveys - 2 * Ylämarginaali;
  // The tighter axis decides: W 2600 over 13 columns allows 200 and H 1500 over 10 rows allows
  // 150, so 150 goes to the font fit.
  const int koko = std::min(static_cast<int>(platform::vb::Int(static_cast<double>(W) / sarakkeita)),
                            static_cast<int>(platform::vb::Int(static_cast<double>(H) / rivejä)));
  const Ruudun_fontti fontti = Sovita_ruudun_fontti(koko);
  Apufonttikoko = fontti.Koko;
  // The fitted Korkeus, not koko, becomes the cell's side, so the leftover width is halved from
  // it: 2600 less 13 columns of 150 leaves 650, a margin of 325.
  Vasen_marginaali =
      static_cast<std::int16_t>(platform::vb::CLng((W - static_cast<double>(fontti.Korkeus) * sarakkeita) / 2));
  Ruudun_koko = static_cast<std::int16_t>(fontti.Korkeus);
  return Ruudun_koko;
}

}  // namespace mIsoristikko
