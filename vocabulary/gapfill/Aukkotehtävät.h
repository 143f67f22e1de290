#pragma once
// Puts the picture-word and gap-sentence windows into the main menu's
// dispatch by exercise type.
void Kytke_aukkotehtävät();
