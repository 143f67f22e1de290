#pragma once
// The launcher's entry of the placement window: the exercise number of the
// current exercise, then the window shown modally until it closes.
#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/shell/mSounds.h"  // Harjoitustyyppi::Järjestys, the type it is registered for

namespace mSijoittelu {

void Näytä_sijoittelu(const HarjoitusKohtaTietue& kohta);

}  // namespace mSijoittelu
