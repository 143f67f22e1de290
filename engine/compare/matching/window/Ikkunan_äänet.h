#pragma once
// The sounds the matching and dictation windows start and stop: the item
// clips of the matching module and single word clips (mSounds::Soita_ääni,
// kind 1). One place, so that tests can watch what a window plays;
// Nollaa puts the real players back.
#include "platform/runtime/servicepoint.h"

#include <cstdint>

namespace Ikkunan_äänet {

// Every sound stopped and the queue emptied.
extern platform::ServicePoint<void()> Lopeta;
// The clips of matching item `kohta` (mYhdistely::Soita_sanat, Soita_lause).
extern platform::ServicePoint<void(std::int16_t kohta)> Soita_sanat;
extern platform::ServicePoint<void(std::int16_t kohta)> Soita_lause;
// One word clip with its flag.
extern platform::ServicePoint<void(std::int16_t leike, std::int32_t lippu)> Soita_ääni;

void Nollaa();

}  // namespace Ikkunan_äänet
