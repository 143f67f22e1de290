#pragma once
// Menu-side tables that the engine shell reads. The readers come with the
// menu module; until then tests fill these directly.
#include <QString>
#include <cstdint>
#include <vector>

// One entry of the exercise-type list "ht.ht".
struct TyyppitietoTietue {
  QString Tyyppinimi;
  QString Kurssinimi;
  QString Valikkomerkki;
};

namespace mValikkoMain {

// Entries 0..Harjoitustyyppien_määrä of "ht.ht".
inline std::vector<TyyppitietoTietue> Harjoitustyyppitiedot;
// The count on the list's first line (its highest entry number).
inline std::int16_t Harjoitustyyppien_määrä = 0;

inline void Nollaa() {
  Harjoitustyyppitiedot.clear();
  Harjoitustyyppien_määrä = 0;
}

}  // namespace mValikkoMain
