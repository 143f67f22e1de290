#pragma once
// The help windows and rule presentation offered to the rest of the
// program: the service points of the toolbar, the exercise windows, the
// gap-fill run and the end feedback are filled here.
#include "engine/help/pages/mApu.h"

namespace mApu {

void Kytke_palvelut();

// The help data as the matching and dictation windows, and as the
// crossword, hand it over.
void Kytke_harjoitusikkunat();
void Kytke_ristikko();

}  // namespace mApu
