/*
 * Launches the placement window, storing Harjoitusnumero first because the page's load step reads
 * it, and collects unloaded forms once the modal call returns.
 */
#include "engine/placement/window/Sijoittelun_avaus.h"

#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/scoring/mHarjoitukset.h"
#include "platform/forms/forms.h"

namespace mSijoittelu {

void Näytä_sijoittelu(const HarjoitusKohtaTietue&) {
  Harjoitusnumero = mHarjoitukset::Nykyinen_harjoitus;
  platform::forms::Load<frmSijoittelu>().Show(1);
  platform::forms::collectUnloaded();
}

}  // namespace mSijoittelu
