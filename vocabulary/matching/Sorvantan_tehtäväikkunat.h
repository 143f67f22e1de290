#pragma once
// Puts the picture-word (1), gap-sentence (11) and matching (17) windows
// into the main menu's dispatch by exercise type.
void Kytke_sanatehtävät();
