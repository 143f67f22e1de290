#include "lindro/listening/Kummankuulet_asettelu.h"

#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace {

std::int32_t Pyöristä(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// A walk of `askelia` steps from (x, y): right by the size and the gap, to
// a new row when x passes `raja`.
void Kävele(std::int32_t& x, std::int32_t& y, std::int32_t x0, int askelia, double koko, double väli, double raja) {
  for (int i = 0; i < askelia; ++i) {
    x = Pyöristä(x + koko + väli);
    if (x > raja) {
      x = x0;
      y = Pyöristä(y + koko + väli);
    }
  }
}

// Moves `arvo` one twip at a time towards the side whose space is larger
// until the two spaces differ by less than 10 twips.
template <class Tila>
void Tasapainota(std::int32_t& arvo, Tila tilat) {
  auto [a, b] = tilat(arvo);
  if (a == b) return;
  for (int kierros = 0; kierros < 1000000; ++kierros) {
    arvo += a > b ? 1 : -1;
    std::tie(a, b) = tilat(arvo);
    if (std::abs(a - b) < 10) return;
  }
}

}  // namespace

Numeroruudukko Laske_numeroruudukko(const Numeroruudukon_mitat& m) {
  const double S = m.Näytön_leveys, V = m.Näytön_korkeus, P = m.Alueen_leveys;
  const double g = V / 40;
  std::int32_t x0 = Pyöristä(S / 20);
  std::int32_t y0 = Pyöristä(2 * V / 7 + V / 5 + V / 80);
  const int n = m.Pareja;

  std::int32_t s = Pyöristä(S / 10);
  while (s > 2) {
    std::int32_t x = x0, y = y0;
    Kävele(x, y, x0, n, s, g, S - S / 60 - s);
    if (V - s - m.Palkin_korkeus - S / 34.9 > y) break;
    s -= 2;
  }
  const std::int32_t c = Pyöristä(s / 1.5);

  // The first row's last button: the walk stops before its first wrap.
  const auto viimeinen_vasen = [&](std::int32_t alku) {
    std::int32_t x = alku;
    for (int i = 0; i < n - 1; ++i) {
      const std::int32_t seuraava = Pyöristä(x + c + g);
      if (seuraava > S - S / 60 - c) break;
      x = seuraava;
    }
    return x;
  };
  const std::int32_t b0 = viimeinen_vasen(x0);
  const std::int32_t x_alku = x0;
  Tasapainota(x0, [&](std::int32_t x) {
    return std::pair<double, double>{P - (b0 + (x - x_alku) + c), static_cast<double>(x)};
  });

  std::int32_t tx = x0, t0 = y0;
  Kävele(tx, t0, x0, n - 1, c, g, P - P / 60 - c);
  const std::int32_t y_alku = y0;
  Tasapainota(y0, [&](std::int32_t y) {
    const double t = t0 + (y - y_alku);
    return std::pair<double, double>{m.Alueen_korkeus - (t + c), y - m.Vastausnapin_alareuna};
  });
  y0 = Pyöristä(y0 * 1.2);

  Numeroruudukko r;
  r.Koko = c;
  std::int32_t x = x0, y = y0;
  for (int i = 0; i < n; ++i) {
    r.Paikat.emplace_back(x, y);
    x = Pyöristä(x + c + g);
    if (x > P - P / 60 - c) {
      x = x0;
      y = Pyöristä(y + c + g);
    }
  }
  return r;
}
