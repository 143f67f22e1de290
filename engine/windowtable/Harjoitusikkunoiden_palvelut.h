#pragma once
// The exercise frame's helpers, the help pages, the dictionary and the window
// lock handed to the exercise windows' service points, so that each window
// finds them without knowing the modules that offer them.
namespace mHarjoitusikkunat {

void Kytke_palvelut();
// The same without the workbook's help pages (Lindro brings its own).
void Kytke_kehyksen_palvelut();

}  // namespace mHarjoitusikkunat
