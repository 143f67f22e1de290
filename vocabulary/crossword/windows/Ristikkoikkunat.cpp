/*
 * Registers each puzzle window under its exercise types and hands the puzzles their word data
 * link.
 */
#include "vocabulary/crossword/windows/Ristikkoikkunat.h"

#include "vocabulary/crossword/windows/FIR.h"
#include "vocabulary/crossword/windows/FMR.h"
#include "vocabulary/crossword/windows/FPS.h"
#include "vocabulary/crossword/windows/Pulmasanasto.h"
#include "vocabulary/frame/Tehtäväikkunat.h"

void Kytke_ristikkoikkunat() {
  // Static, so the pointer given out stays valid after this returns.
  static Pulmasanasto sanasto;
  Pulmat::Aseta_sanastoyhteys(&sanasto);
  Päävalikon_tehtävät::Rekisteröi<FPS>({5, 6});
  Päävalikon_tehtävät::Rekisteröi<FIR>({7, 8});
  Päävalikon_tehtävät::Rekisteröi<FMR>({9});
}
