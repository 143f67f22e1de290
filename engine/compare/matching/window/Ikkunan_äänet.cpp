/*
 * Holds four replaceable entry points for sound, so a test can assign its own function to one and
 * later call Nollaa to restore it. Nollaa fills them with lambdas that forward to mSounds and
 * mYhdistely. It also runs once during static initialization, from a constant defined below the
 * points, so they are constructed before they are assigned.
 */
#include "engine/compare/matching/window/Ikkunan_äänet.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/shell/mSounds.h"

namespace Ikkunan_äänet {

// The real players unless a test put its own.
constexpr platform::Optional Oletus{"the real players by default"};
platform::ServicePoint<void()> Lopeta{"Ikkunan_äänet::Lopeta", Oletus};
platform::ServicePoint<void(std::int16_t)> Soita_sanat{"Ikkunan_äänet::Soita_sanat", Oletus};
platform::ServicePoint<void(std::int16_t)> Soita_lause{"Ikkunan_äänet::Soita_lause", Oletus};
platform::ServicePoint<void(std::int16_t, std::int32_t)> Soita_ääni{"Ikkunan_äänet::Soita_ääni", Oletus};

void Nollaa() {
  Lopeta = [] { mSounds::Lopeta_äänet(); };
  Soita_sanat = [](std::int16_t kohta) { mYhdistely::Soita_sanat(kohta, 0); };
  Soita_lause = [](std::int16_t kohta) { mYhdistely::Soita_lause(kohta, 0); };
  Soita_ääni = [](std::int16_t leike, std::int32_t lippu) { mSounds::Soita_ääni(1, leike, lippu); };
}

namespace {
// The real players from the start.
const bool alustettu = (Nollaa(), true);
}  // namespace

}  // namespace Ikkunan_äänet
