/*
 * Splits a colour number into components, joins components back, and derives shades in between. A
 * shade is unpacked into doubles by Väristä; Tummempi and Vaaleampi return new values, so steps
 * can be chained, and rounding waits until Väri.
 */
#include "engine/menu/mGrafiikka.h"

#include "platform/text/vbnumbers.h"

#include <algorithm>

namespace mGrafiikka {

namespace {

std::int32_t Komponentti(std::int32_t arvo) {
  const std::int16_t lyhyt = static_cast<std::int16_t>(std::clamp<std::int32_t>(arvo, INT16_MIN, INT16_MAX));
  return std::clamp<std::int32_t>(lyhyt, 0, 255);
}

std::int32_t Pyöristä(double arvo) { return platform::vb::CLng(std::clamp(arvo, 0.0, 255.0)); }

}  // namespace

Värikomponentit Pura_väri(std::int32_t väri) {
  Värikomponentit k;
  k.Punainen = static_cast<std::int16_t>(väri % 256);
  // Clearing the low byte makes the division exact for negative numbers too. 0x123456 gives red
  // 86, green 52, blue 18.
  k.Vihreä = static_cast<std::int16_t>(((väri & ~0xFF) / 256) % 256);
  k.Sininen = static_cast<std::int16_t>((väri & 0xFF0000) / 65536);
  return k;
}

std::int32_t Muodosta_väri(std::int32_t punainen, std::int32_t vihreä, std::int32_t sininen) {
  return Komponentti(punainen) + 256 * Komponentti(vihreä) + 65536 * Komponentti(sininen);
}

Sävy Sävy::Väristä(std::int32_t väri) {
  const Värikomponentit k = Pura_väri(väri);
  return {double(k.Punainen), double(k.Vihreä), double(k.Sininen)};
}

Sävy Sävy::Tummempi(double k) const {
  return {Punainen - k * Punainen, Vihreä - k * Vihreä, Sininen - k * Sininen};
}

// With k 0.25 a component of 200 becomes 213.75, which Väri rounds to 214.
Sävy Sävy::Vaaleampi(double k) const {
  return {Punainen + k * (255 - Punainen), Vihreä + k * (255 - Vihreä), Sininen + k * (255 - Sininen)};
}

std::int32_t Sävy::Väri() const { return Muodosta_väri(Pyöristä(Punainen), Pyöristä(Vihreä), Pyöristä(Sininen)); }

}  // namespace mGrafiikka
