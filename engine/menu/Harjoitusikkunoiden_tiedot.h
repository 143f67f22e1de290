#pragma once
// What the exercise-window helpers read of the running exercise's own data,
// in exercise modules the menu does not link: the grammar-topic references
// their loaders keep, and the modes of the word-hit game and the dictation.
// Pelvio3's wiring fills them; Lindro's windows have no topic popups.
#include "engine/scoring/Harjoitustiedostot.h"
#include "platform/runtime/servicepoint.h"

#include <array>
#include <cstdint>

namespace Harjoitusikkunoiden_tiedot {

// Reference j of item kohta, or of the whole exercise when kohta < 0;
// nullptr when the list or the entry is missing.
using Aiheviitteet = platform::ServicePoint<const TekstipariTietue*(std::int16_t kohta, std::int16_t j)>;
// By exercise type 1 (hit game) .. 5 (matching); element 0 is unused.
inline std::array<Aiheviitteet, 6> Aiheviitteet_tyypeittäin{
    Aiheviitteet{"Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[0]", platform::Optional{"no type 0"}},
    Aiheviitteet{"Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[1]", platform::RequiredIn{"pelvio3"}},
    Aiheviitteet{"Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[2]", platform::RequiredIn{"pelvio3"}},
    Aiheviitteet{"Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[3]", platform::RequiredIn{"pelvio3"}},
    Aiheviitteet{"Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[4]", platform::RequiredIn{"pelvio3"}},
    Aiheviitteet{"Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[5]", platform::RequiredIn{"pelvio3"}},
};

// mOsuma.Pelitila: 3 when the hit game's window loads, 3 or 4 after.
inline platform::ServicePoint<std::int16_t()> Osuman_pelitila{"Harjoitusikkunoiden_tiedot::Osuman_pelitila",
                                                              platform::RequiredIn{"pelvio3"}};
// mSanelu.Sanelulaji: 1 word dictation, 2 sentence dictation.
inline platform::ServicePoint<std::int16_t()> Sanelulaji{"Harjoitusikkunoiden_tiedot::Sanelulaji",
                                                         platform::RequiredIn{"pelvio3"}};

inline void Nollaa() {
  for (Aiheviitteet& a : Aiheviitteet_tyypeittäin) a = nullptr;
  Osuman_pelitila = nullptr;
  Sanelulaji = nullptr;
}

}  // namespace Harjoitusikkunoiden_tiedot
