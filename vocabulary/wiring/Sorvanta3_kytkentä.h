#pragma once
// Sorvanta3's wiring: names the program, fills every service point it uses,
// puts its exercise windows in the main menu's dispatch, links the puzzles
// to the vocabulary and installs the sound devices. The program's main calls
// it once before the start; the demo-run tests start from it too.
#include <QString>

namespace Sorvanta3_kytkentä {

void Kytke();

// A required service point called while empty: one line in the error log
// "virheet.log" of the pupils' folder (the program folder before the
// settings are read).
void Kirjaa_puuttuva_palvelu(const char* nimi);
// The log's path now.
QString Virhelokin_polku();

}  // namespace Sorvanta3_kytkentä
