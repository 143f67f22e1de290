/*
 * Runs the gap-fill registration first, then adds the matching window under exercise type 17.
 */
#include "vocabulary/matching/Sorvantan_tehtäväikkunat.h"

#include "vocabulary/gapfill/Aukkotehtävät.h"
#include "vocabulary/matching/Yhdistely.h"

#include "vocabulary/frame/Tehtäväikkunat.h"

void Kytke_sanatehtävät() {
  Kytke_aukkotehtävät();
  Päävalikon_tehtävät::Rekisteröi<Yhdistely>({17});
}
