#pragma once
// The puzzle windows into the main menu's dispatch and the puzzles' link
// to the word data; the program's main calls it once.
void Kytke_ristikkoikkunat();
