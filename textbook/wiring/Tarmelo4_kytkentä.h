#pragma once
// Tarmelo4's wiring: names the program and fills every service point it
// uses (the reader window's, the navigation window's, the book model's and
// the start-up's). The program's main and the demo-run tests call it; a
// test that replaces a point for its own case does so afterwards.
namespace Tarmelo4_kytkentä {

void Kytke();

// What the program does when an empty required point is called: one line
// to standard error and to the error log in the users folder.
void Kirjaa_puuttuva_palvelu(const char* nimi);

}  // namespace Tarmelo4_kytkentä
