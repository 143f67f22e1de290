#pragma once
// The launcher's entry of the dialogue window (exercise type "Dialogi"):
// the exercise number of the current exercise, then the window shown
// modally until it closes; and the end of an exercise's step that unloads
// the window when it is open.
#include "engine/scoring/Harjoitustiedostot.h"

namespace mDialogi {

void Näytä_dialogi(const HarjoitusKohtaTietue& kohta);
void Sulje_dialogi();

}  // namespace mDialogi
