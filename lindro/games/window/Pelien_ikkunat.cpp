/*
 * Loads a game window, shows it modally and afterwards clears away unloaded windows.
 */
#include "lindro/games/window/Pelien_ikkunat.h"

#include "engine/scoring/mHarjoitukset.h"
#include "lindro/games/mPiilosana.h"
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "lindro/games/window/frmPiilosana.h"
#include "platform/forms/forms.h"

namespace lindro {

void Näytä_piilosana(const HarjoitusKohtaTietue&) {
  // Set before Load, so the index is in place when the window starts up.
  mPiilosana::Harjoitusindeksi = mHarjoitukset::Nykyinen_harjoitus;
  platform::forms::Load<frmPiilosana>().Show(1);
  // The modal Show has returned by now, so the window is closed.
  platform::forms::collectUnloaded();
}

void Näytä_isokuva(const HarjoitusKohtaTietue&) {
  platform::forms::Load<frmIsokuva>().Show(1);
  platform::forms::collectUnloaded();
}

void Näytä_nopeuspeli() {
  platform::forms::Load<frmNopeuspeli>().Show(1);
  platform::forms::collectUnloaded();
}

}  // namespace lindro
