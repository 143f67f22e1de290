/*
 * Computes the matching window's measures from the sizes passed in, keeping no state between
 * calls. Results are mostly rounded to whole twips, and the picture size that Kuvat returns is of
 * the kind Lauseet takes as its input.
 */
#include "engine/compare/matching/window/Yhdistelyn_asettelu.h"

#include <algorithm>
#include <cmath>

namespace Yhdistelyn_asettelu {

namespace {
// Halves go to the even neighbour.
std::int32_t Lähin(double arvo) { return static_cast<std::int32_t>(std::nearbyint(arvo)); }
}  // namespace

std::int16_t Marginaali(double näytön_leveys, double twipsiä_pikselissä) {
  // At least 1, so the division below cannot be by zero. A screen of 15360 twips at 15 per pixel
  // gives 1024 pixels and a margin of 102.
  const std::int32_t tpp = std::max<std::int32_t>(1, Lähin(twipsiä_pikselissä));
  return static_cast<std::int16_t>(Lähin(näytön_leveys) / tpp / 10);
}

Kuvasarake Kuvat(double paneelin_leveys, double paneelin_korkeus, int n, int marginaali) {
  Kuvasarake k;
  const int M = marginaali;
  std::int32_t S = Lähin(paneelin_leveys * 0.08 + 5.0 * M);
  // The pictures never take more height than the panel gives them.
  const std::int32_t A = Lähin(paneelin_korkeus - double(n + 4) * M);
  // Width 12000, height 9000, n 5 and margin 100 ask for 1460, but A is 8100 and 8100 / 6 limits S
  // to 1350.
  if (A / (n + 1) < S) S = A / (n + 1);
  // The free height is shared as n + 4 gaps: two above, n - 1 between and three below. In the same
  // example G is 2250 / 9 = 250, and the tops run 500, 2100, 3700 and so on.
  const std::int32_t G = Lähin(paneelin_korkeus - double(n) * S) / (n + 4);
  if (S < 0) S = 0;
  k.Koko = static_cast<std::int16_t>(S);
  k.Väli = static_cast<std::int16_t>(G);
  k.Ylä.assign(static_cast<std::size_t>(std::max(0, n)) + 1, 0);
  std::int32_t T = 2 * G;
  for (int i = 1; i <= n; ++i) {
    k.Ylä[static_cast<std::size_t>(i)] = T;
    T += S + G;
  }
  return k;
}

Lausesarake Lauseet(double paneelin_leveys, std::int16_t kuvan_koko, int marginaali) {
  Lausesarake l;
  // A picture of 1350 gives rows of 540, a label height of 1080 and a top offset of 135 + 200 =
  // 335.
  l.Rivi = static_cast<std::int32_t>(std::floor(kuvan_koko * 0.4));
  l.Leveys = paneelin_leveys * 0.6 - 4.0 * marginaali;
  l.Korkeus = 2.0 * l.Rivi;
  l.Vasen = 5.0 * marginaali + kuvan_koko;
  l.Ylä_kehyksestä = kuvan_koko / 10 + 200;
  return l;
}

std::int32_t Sanojen_leveysraja(double paneelin_leveys, int marginaali) {
  return Lähin(paneelin_leveys * 0.27 - 2.0 * marginaali);
}

double Varjon_siirto(double fonttikoko) {
  // The offset grows in steps: 9.5 below size 16, 14.5 from 16 to 18, and 20 above that.
  if (fonttikoko < 16) return 20 - 10.5;
  if (fonttikoko <= 18) return 20 - 5.5;
  return 20;
}

}  // namespace Yhdistelyn_asettelu
