#pragma once
// For tests: a dimensioned record array from its lower bound and elements.
#include "engine/gapfill/Tietuetaulukko.h"

#include <utility>
#include <vector>

template <class T>
Tietuetaulukko<T> Taulukko(int alaraja, std::vector<T> alkiot) {
  Tietuetaulukko<T> t;
  t.Mitoitettu = true;
  t.Alaraja = alaraja;
  t.Alkiot = std::move(alkiot);
  return t;
}
