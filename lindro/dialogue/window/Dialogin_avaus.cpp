/*
 * Opens the dialogue window modally, collects unloaded forms only after Show returns, and closes
 * the window from outside only if it is loaded.
 */
#include "lindro/dialogue/window/Dialogin_avaus.h"

#include "engine/scoring/mHarjoitukset.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "platform/forms/forms.h"

namespace mDialogi {

void Näytä_dialogi(const HarjoitusKohtaTietue&) {
  Harjoitusnumero = mHarjoitukset::Nykyinen_harjoitus;
  platform::forms::Load<frmDialogi>().Show(1);
  platform::forms::collectUnloaded();
}

void Sulje_dialogi() {
  if (frmDialogi* ikkuna = platform::forms::Loaded<frmDialogi>()) platform::forms::Unload(*ikkuna);
}

}  // namespace mDialogi
