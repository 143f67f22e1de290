/*
 * Moves a cell cursor over a grid by direction codes that match the numeric keypad turned upside
 * down for 4 and 8. Askel_kiertäen makes one step through Kierrä, and Siirrä_kohdistinta repeats
 * it until a cell with Sanat other than 0 turns up. Column and row are the caller's own variables,
 * changed in place and counted from 0.
 */
#include "lindro/games/Piilosanan_kohdistin.h"

namespace mPiilosana {
namespace {

// Covers an overrun of one step: with koko 11, -1 gives 10 and 11 gives 0.
std::int16_t Kierrä(int arvo, int koko) {
  if (arvo < 0) return static_cast<std::int16_t>(koko - 1);
  if (arvo >= koko) return 0;
  return static_cast<std::int16_t>(arvo);
}

}  // namespace

void Askel_kiertäen(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta, int leveys, int korkeus) {
  // The conditions below test the old position, since sarake and rivi are overwritten as the step
  // goes on.
  const int x = sarake, y = rivi;
  switch (suunta) {
    case 4:  // down, then the next column
      rivi = Kierrä(y + 1, korkeus);
      if (y + 1 >= korkeus) sarake = Kierrä(x + 1, leveys);
      break;
    case 8:
      rivi = Kierrä(y - 1, korkeus);
      if (y - 1 < 0) sarake = Kierrä(x - 1, leveys);
      break;
    case 6:  // left, then the previous row
      sarake = Kierrä(x - 1, leveys);
      if (x - 1 < 0) rivi = Kierrä(y - 1, korkeus);
      break;
    case 2:
      sarake = Kierrä(x + 1, leveys);
      if (x + 1 >= leveys) rivi = Kierrä(y + 1, korkeus);
      break;
    case 7: case 5: case 1: case 3: {
      // A diagonal that wraps its row keeps its column.
      const int dy = (suunta == 7 || suunta == 1) ? -1 : 1;
      const int dx = (suunta == 7 || suunta == 5) ? -1 : 1;
      const bool yli = y + dy < 0 || y + dy >= korkeus;
      rivi = Kierrä(y + dy, korkeus);
      if (!yli) sarake = Kierrä(x + dx, leveys);
      break;
    }
    default: break;
  }
}

void Siirrä_kohdistinta(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta,
                        const Piilosanaruudukko& ruudukko) {
  const std::int16_t x0 = sarake, y0 = rivi;
  const int solut = ruudukko.Leveys() * ruudukko.Korkeus();
  // A straight direction passes each cell once in this many steps, ending on the start, so the
  // bound ends the search when nothing is open.
  for (int askel = 0; askel < solut; ++askel) {
    Askel_kiertäen(sarake, rivi, suunta, ruudukko.Leveys(), ruudukko.Korkeus());
    if (ruudukko.Ruutu(sarake, rivi).Sanat != 0) return;
  }
  sarake = x0;
  rivi = y0;
}

}  // namespace mPiilosana
