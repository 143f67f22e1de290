/*
 * Works out plain numbers from panel sizes and keeps no state: the speaker measures come back
 * rounded to whole twips, the field measures unrounded.
 */
#include "engine/dictation/window/Sanelun_asettelu.h"

#include <algorithm>
#include <cmath>

namespace Sanelun_asettelu {

namespace {
std::int32_t Lähin(double arvo) { return static_cast<std::int32_t>(std::nearbyint(arvo)); }
}  // namespace

Kaiutinsarake Kaiuttimet(double sisäleveys, double sisäkorkeus, int rivit) {
  const int R = std::max(1, rivit);
  Kaiutinsarake k;
  k.Koko = Lähin(sisäleveys - 300);
  // The buttons never overlap: at most 98 % of the row pitch.
  const std::int32_t Q = Lähin((sisäkorkeus - 50 - 50.0 * R) / R);
  // Inner size 2300 by 8050 with 4 rows: Koko is 2000, Q 1950, so Koko becomes 1911 and Alku (8000
  // - 1961 * 4) / 2 = 78.
  if (k.Koko > Q) k.Koko = Lähin(Q * 0.98);
  k.Alku = Lähin((sisäkorkeus - 50 - double(k.Koko + 50) * R) / 2);
  return k;
}

Kenttärivi Kentät(double paneelin_sisäleveys, bool kaksi) {
  Kenttärivi r;
  r.Vasen1 = 400;
  r.Leveys1 = paneelin_sisäleveys - 800;
  if (kaksi) {
    r.Leveys1 = (paneelin_sisäleveys - 1600) / 2;
    r.Vasen2 = 400 + r.Leveys1 + 800;
    r.Leveys2 = paneelin_sisäleveys - 400 - r.Vasen2;
  }
  return r;
}

}  // namespace Sanelun_asettelu
