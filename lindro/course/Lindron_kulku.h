#pragma once
// Lindro's steps in the program's flow: the splash's course index and
// background picture names, the exercise types and the toolbar after
// login, the main menu shown and unloaded, the book-series loader of the
// launcher and the course numbers that scoring asks for.
namespace Lindro {

void Kytke_kulkuun();

// Every exercise type still without a window gets one that says so, so
// that a cell of such a type tells the pupil instead of doing nothing.
void Ilmoita_puuttuvat_ikkunat();

}  // namespace Lindro
