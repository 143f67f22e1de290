#pragma once
// The exercise windows by type, as the main menu's dispatch shows them.
// Each window's library (or the program's main) registers its entry: the
// modal show, which returns when the window hides itself, and the unload.
// A type without an entry is not offered yet: the dispatch says so and the
// menu comes back as after an exercise.
#include "platform/forms/forms.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace Päävalikon_tehtävät {

struct Tehtäväikkuna {
  std::function<void()> Näytä;  // modal; returns when the window hides itself
  std::function<void()> Pura;   // unloads it (nothing when it is not loaded)
};

// By exercise type 1..18, 19 the book view; element 0 unused.
inline std::array<Tehtäväikkuna, 20> Tehtäväikkunat;

// The form class F serves the types.
template <class F>
void Rekisteröi(std::initializer_list<std::int16_t> tyypit) {
  for (std::int16_t t : tyypit) {
    if (t < 1 || t > 19) continue;
    Tehtäväikkunat[t] = {[] { platform::forms::Load<F>().Show(1); }, [] { platform::forms::Unload<F>(); }};
  }
}

inline bool On_käytettävissä(std::int16_t tyyppi) {
  return tyyppi >= 1 && tyyppi <= 19 && Tehtäväikkunat[tyyppi].Näytä != nullptr;
}

inline const QString Puuttuvan_ikkunan_viesti = QStringLiteral("Tätä harjoitusta ei ole vielä tässä versiossa.");

inline void Nollaa() { Tehtäväikkunat = {}; }

}  // namespace Päävalikon_tehtävät
