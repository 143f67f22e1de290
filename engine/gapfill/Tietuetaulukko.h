#pragma once
// A dynamic array of the engine's record files: it keeps its stored lower
// bound, since the programs use some lists from element 1 and others from 0,
// and whether it was dimensioned at all (an undimensioned array is stored as
// the dimension count 0 alone).
#include "platform/files/records.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

template <class T>
struct Tietuetaulukko {
  bool Mitoitettu = false;
  std::int32_t Alaraja = 0;
  std::vector<T> Alkiot;

  // Counted in 64 bits: an array ending at the highest 32-bit number has its
  // lower bound plus its size beyond 32 bits.
  int Yläraja() const { return static_cast<int>(std::int64_t{Alaraja} + static_cast<std::int64_t>(Alkiot.size()) - 1); }
  bool Onko(int i) const { return i >= Alaraja && i <= Yläraja(); }
  // Index by the stored numbering; std::out_of_range outside the bounds.
  T& operator[](int i) { return Alkiot.at(static_cast<std::size_t>(tarkista(i))); }
  const T& operator[](int i) const { return Alkiot.at(static_cast<std::size_t>(tarkista(i))); }

  bool operator==(const Tietuetaulukko&) const = default;

  // Dimensions the array to alaraja..yläraja with default elements.
  void Mitoita(int alaraja, int yläraja) {
    if (!Rajat_mahtuvat(alaraja, std::max<std::int64_t>(0, std::int64_t{yläraja} - alaraja + 1)))
      throw std::length_error("array bounds beyond 32 bits");
    Mitoitettu = true;
    Alaraja = alaraja;
    Alkiot.assign(yläraja >= alaraja ? static_cast<std::size_t>(std::int64_t{yläraja} - alaraja + 1) : 0u, T{});
  }

  // Whether an array of `määrä` elements from `alaraja` has its upper bound
  // (alaraja + määrä - 1, one below alaraja when empty) within 32 bits, as
  // Yläraja gives it.
  static bool Rajat_mahtuvat(std::int64_t alaraja, std::int64_t määrä) {
    const std::int64_t yläraja = alaraja + määrä - 1;
    return määrä >= 0 && yläraja >= INT32_MIN && yläraja <= INT32_MAX;
  }

private:
  int tarkista(int i) const {
    if (!Onko(i)) throw std::out_of_range("array index outside its bounds");
    return i - Alaraja;
  }
};

namespace Tietuetaulukot {

// `vähimmäiskoko` is the smallest number of bytes one element can take, so
// that a count is checked against the bytes present before anything is
// allocated.
template <class T, class Lukija>
Tietuetaulukko<T> Lue(platform::RecordReader& r, int vähimmäiskoko, Lukija lue_alkio) {
  Tietuetaulukko<T> t;
  const auto mitat = r.readArrayHeader(1, vähimmäiskoko);
  if (mitat.empty()) return t;
  t.Mitoitettu = true;
  t.Alaraja = mitat[0].lowerBound;
  t.Alkiot.reserve(static_cast<std::size_t>(mitat[0].count));
  for (std::int32_t i = 0; i < mitat[0].count; ++i) t.Alkiot.push_back(lue_alkio(r));
  return t;
}

template <class T, class Kirjoittaja>
void Kirjoita(platform::RecordWriter& w, const Tietuetaulukko<T>& t, Kirjoittaja kirjoita_alkio) {
  if (!t.Mitoitettu) {
    w.writeArrayHeader({});
    return;
  }
  w.writeArrayHeader({{static_cast<std::int32_t>(t.Alkiot.size()), t.Alaraja}});
  for (const T& alkio : t.Alkiot) kirjoita_alkio(w, alkio);
}

// Element readers and writers for the plain kinds.
inline QString Lue_teksti(platform::RecordReader& r) { return r.readString(); }
inline void Kirjoita_teksti(platform::RecordWriter& w, const QString& s) { w.writeString(s); }

}  // namespace Tietuetaulukot
