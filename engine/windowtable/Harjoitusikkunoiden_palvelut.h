#pragma once
// The exercise frame's helpers, the dictionary and the window lock handed
// to the exercise windows' service points, so that each window finds them
// without knowing the modules that offer them. Both products' wirings call
// it; the help pages are each product's own.
#include <QString>

namespace mHarjoitusikkunat {

void Kytke_kehyksen_palvelut();

// What the pupil is told before an exercise that is heard, when the machine
// has no sound output.
extern const QString Äänettömän_koneen_ilmoitus;
// Tells it when the machine plays no sound; true when it was told.
bool Kerro_äänettömästä_koneesta();

}  // namespace mHarjoitusikkunat
