/*
 * Registers the window classes of types 12, 13, 14 and 19 with the main menu, then connects the
 * dictionary.
 */
#include "vocabulary/choice/Kytkentä.h"

#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/dictionary/Tarmelo.h"
#include "vocabulary/dictionary/skirja.h"
#include "vocabulary/frame/Tehtäväikkunat.h"

void Kytke_valinta_ja_sanakirja() {
  Päävalikon_tehtävät::Rekisteröi<Monivalinta>({12, 13, 14});
  Päävalikon_tehtävät::Rekisteröi<Tarmelo>({19});
  Sanakirja::Kytke();
}
