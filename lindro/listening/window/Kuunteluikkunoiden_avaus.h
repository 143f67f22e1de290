#pragma once
// The launcher's entries of the comprehension ("L/K ymmärtäminen") and
// which-one ("Kumman kuulet") windows, each shown modally until it closes;
// and the end of an exercise's step that unloads whichever is open.
#include "engine/scoring/Harjoitustiedostot.h"

namespace Kuunteluikkunat {

void Näytä_ymmärtäminen(const HarjoitusKohtaTietue& kohta);
void Näytä_kumman_kuulet(const HarjoitusKohtaTietue& kohta);
void Sulje_ikkunat();

}  // namespace Kuunteluikkunat
