#pragma once
// What the reader window and the book model, below the navigation window,
// ask of it: each point acts on the loaded navigation window and does
// nothing (or answers empty) while none is loaded. The program's wiring
// calls it.
namespace Navigointi {

void Kytke();

}  // namespace Navigointi
