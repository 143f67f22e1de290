#pragma once
// Lindro's wiring: names the program and the product, installs the sound
// devices, fills the flow's steps (login, course menu), the toolbar's
// windows, the end feedback and the exercise windows' service points with
// Lindro's help pages, screen help and picture effects, and registers the
// exercise windows and the speed game. The program's main calls it once
// before the start; the demo-run tests and the Lindro fixtures start from
// it too.
#include <QString>

namespace Lindron_kytkentä {

void Kytke();

// A required service point called while empty: one line in the pupils'
// error log "virheet.log" (as the program's other failures are logged).
void Kirjaa_puuttuva_palvelu(const char* nimi);

}  // namespace Lindron_kytkentä
