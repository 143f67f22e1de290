#pragma once
// Colour numbers (red + 256 green + 65536 blue, the same value as the
// forms' &H00BBGGRR) into components and back,
// and the lighter and darker shades the menu's themes and painter derive.
#include <cstdint>

struct Värikomponentit {
  std::int16_t Punainen = 0;
  std::int16_t Vihreä = 0;
  std::int16_t Sininen = 0;
  bool operator==(const Värikomponentit&) const = default;
};

namespace mGrafiikka {

Värikomponentit Pura_väri(std::int32_t väri);
// Each component taken as a 16-bit integer, above 255 counted as 255 and
// below 0 as 0.
std::int32_t Muodosta_väri(std::int32_t punainen, std::int32_t vihreä, std::int32_t sininen);

// A shade with each component x of the colour replaced by f(x), rounded
// half to even: darker by k is x - k x, lighter by k is x + k (255 - x).
struct Sävy {
  double Punainen = 0, Vihreä = 0, Sininen = 0;
  static Sävy Väristä(std::int32_t väri);
  Sävy Tummempi(double k) const;
  Sävy Vaaleampi(double k) const;
  std::int32_t Väri() const;
};

}  // namespace mGrafiikka
