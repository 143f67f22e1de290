#pragma once
// Lindro's exercise windows, registered by exercise type in the launcher
// (each shown modally with the exercise number it takes from the launcher),
// the speed game of the section menu, the end-of-exercise steps that record
// the run and close whichever window is open, and the service points of the
// shared windows filled with Lindro's help pages, screen help and picture
// effects. The types without a window get the course's notice
// (Lindro::Ilmoita_puuttuvat_ikkunat) afterwards.
#include "engine/compare/matching/window/Äänetön_kone.h"

namespace Lindro::Harjoitusikkunat {

// Told once per pupil's session, as her first exercise that is heard opens
// (before its screen help), when the machine has no sound output.
inline const QString& Äänettömän_koneen_ilmoitus = Äänetön_kone::Ilmoitus;
// At the end of a session: the next pupil has not been told.
void Unohda_äänettömyyden_ilmoitus();

void Rekisteröi();
void Kytke_palvelut();

// The end-of-exercise timer's step after the last answer, before every
// exercise window is unloaded: the run recorded (feedback, result, save) and
// the feedback shown when it was not.
void Kirjaa_loppunut_harjoitus();

}  // namespace Lindro::Harjoitusikkunat
