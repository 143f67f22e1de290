#pragma once
// Pelvio3's wiring: names the program, fills every service point it uses,
// puts its exercise windows in the launcher's table and installs the sound
// devices. The program's main calls it once before the start; the demo-run
// tests and every test fixture of a Pelvio3 run start from it too.
namespace Pelvio3_kytkentä {

void Kytke();

// A required service point called while empty: one line in the error log
// "virheet.log" of the pupils' folder.
void Kirjaa_puuttuva_palvelu(const char* nimi);

}  // namespace Pelvio3_kytkentä
