#pragma once
// What the wiring's tests know of Sorvanta3's exercise types: those whose
// windows are not in this version yet. A window that lands takes its type
// off the list, and the tests then open it.
#include <algorithm>
#include <cstdint>
#include <vector>

inline const std::vector<std::int16_t> Rakentamattomat_tyypit{};

inline bool On_rakentamaton(std::int16_t tyyppi) {
  return std::find(Rakentamattomat_tyypit.begin(), Rakentamattomat_tyypit.end(), tyyppi) !=
         Rakentamattomat_tyypit.end();
}
