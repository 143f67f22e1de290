#include "engine/compare/matching/window/Ikkunan_äänet.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/shell/mSounds.h"

namespace Ikkunan_äänet {

std::function<void()> Lopeta;
std::function<void(std::int16_t)> Soita_sanat;
std::function<void(std::int16_t)> Soita_lause;
std::function<void(std::int16_t, std::int32_t)> Soita_ääni;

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
