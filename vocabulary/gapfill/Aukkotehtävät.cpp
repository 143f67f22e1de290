/*
 * Registers the window FKT for exercise type 1 and FAU for type 11.
 */
#include "vocabulary/gapfill/Aukkotehtävät.h"

#include "vocabulary/gapfill/FAU.h"
#include "vocabulary/gapfill/FKT.h"

#include "vocabulary/frame/Tehtäväikkunat.h"

void Kytke_aukkotehtävät() {
  Päävalikon_tehtävät::Rekisteröi<FKT>({1});
  Päävalikon_tehtävät::Rekisteröi<FAU>({11});
}
