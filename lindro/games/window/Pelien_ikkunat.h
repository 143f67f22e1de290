#pragma once
// How the course menu shows the word search, the big picture and the speed
// game, each modal; the program's main registers them with the launcher.
struct HarjoitusKohtaTietue;

namespace lindro {

void Näytä_piilosana(const HarjoitusKohtaTietue& kohta);
void Näytä_isokuva(const HarjoitusKohtaTietue& kohta);
void Näytä_nopeuspeli();

}  // namespace lindro
