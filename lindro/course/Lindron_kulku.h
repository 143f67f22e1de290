#pragma once
// Lindro's steps in the program's flow: the button picture loaded before
// the splash, the splash's course index and background picture names, the
// exercise types and the toolbar after login, the main menu shown and
// unloaded, the book-series loader of the launcher and the course numbers
// that scoring asks for.
#include "engine/toolbar/cMemoryPic.h"

namespace Lindro {

void Kytke_kulkuun();

// The first picture of "paitau.kiz" (the face of a section or exercise not
// yet done), kept beside the bars' pictures for the run; released at exit.
cMemoryPic& Paitakuva();
void Lataa_paitakuva();

// Every exercise type still without a window gets one that says so, so
// that a cell of such a type tells the pupil instead of doing nothing.
void Ilmoita_puuttuvat_ikkunat();

}  // namespace Lindro
