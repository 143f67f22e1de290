/*
 * Converts between the position of a scroll thumb on its track and that of the text, and works out
 * pane zoom. Palkin_korkeus stores the ratio of track to range in the shared Vierityskerroin,
 * which Tekstin_paikka and Palkin_ylä then read through Kerroin, so it has to run first whenever
 * the track or the range changes.
 */
#include "textbook/reader/Vieritys.h"

#include <algorithm>
#include <cmath>

namespace Vieritys {

std::int32_t Kokonainen(double luku) { return static_cast<std::int32_t>(std::nearbyint(luku)); }

float Kerroin() {
  if (Vierityskerroin == 0) Vierityskerroin = 1;
  return Vierityskerroin;
}

std::int32_t Tekstin_paikka(double palkin_ylä) { return Kokonainen(palkin_ylä / Kerroin()); }

double Palkin_ylä(double tekstin_paikka) { return Kerroin() * tekstin_paikka; }

double Tekstin_ylä(double tekstin_paikka) { return tekstin_paikka < 200 ? 200 - tekstin_paikka : 0; }

std::int32_t Palkin_korkeus(double raide, double alue) {
  // A text that does not scroll fills the track.
  if (alue == 0) {
    Vierityskerroin = 1;
    return Kokonainen(raide);
  }
  // Stored uncapped although the thumb is capped: track 6000 over range 3000 stores 2 and returns
  // 6000.
  Vierityskerroin = static_cast<float>(raide / alue);
  return Kokonainen(Vierityskerroin > 1 ? raide : std::abs(static_cast<double>(Vierityskerroin)) * raide);
}

double Korjattu_alue(double alue, int zoomi) {
  const double z = static_cast<std::int16_t>(zoomi);
  // At 75 percent, 12.5 * 75 = 937.5 comes off: 20000 gives 19062.5, rounded to 19062.
  if (z < 100) return std::nearbyint(alue - (100 - z) / 2 * z);
  if (z > 100) return std::nearbyint((z - 100) / 2 * z + alue);
  return alue;
}

int Zoomi(double leveys, double sivun_leveys) {
  if (sivun_leveys <= 0) return 100;
  return static_cast<int>(std::floor(leveys / sivun_leveys * 100)) + 5;
}

int Zoomi(double leveys, double sivun_leveys, double tekstin_reuna) {
  const int zoomi = Zoomi(leveys, sivun_leveys);
  if (tekstin_reuna <= 0) return zoomi;
  return std::max(1, std::min(zoomi, static_cast<int>(std::floor(leveys / tekstin_reuna * 100))));
}

void Nollaa() {
  VieritysTila = {};
  Vierityskerroin = 1;
  Vierityksen_mittaus = Ohita_palkin_siirto = Vieritys_lopussa = false;
}

}  // namespace Vieritys
