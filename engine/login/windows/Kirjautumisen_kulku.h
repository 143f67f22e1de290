#pragma once
// The login window's steps in the program's flow.

namespace mKirjautuminen {

// Fills the login steps of mMain::Vaiheet: the window loaded, shown and
// unloaded, its name and password fields, the default pupil's password.
void Kytke_kulkuun();

}  // namespace mKirjautuminen
