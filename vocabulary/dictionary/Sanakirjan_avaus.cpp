/*
 * Opens the dictionary modally at a given word, leaving that word in a global before the window
 * loads.
 */
#include "vocabulary/dictionary/Sanakirjan_avaus.h"

#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/dictionary/skirja.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystila.h"

#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"

namespace Sanakirjan_avaus {

void Avaa(Kehysikkuna& ikkuna, std::int16_t sana, std::int16_t avaustapa) {
  MODULE1::Sanakirjasana = {sana, avaustapa};
  if (mSounds::Äänitys_käynnissä != 0) SCREENS::Vaihda_äänitys(ikkuna);
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = -1;
  // Show(1) returns once the window has closed, so the block set above lasts as long as the
  // dictionary is open.
  platform::forms::Load<skirja>().Show(1);
  if (mSounds::Äänitys_käynnissä != 0) SCREENS::Vaihda_äänitys(ikkuna);
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = 0;
}

}  // namespace Sanakirjan_avaus
