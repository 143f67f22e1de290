#pragma once
// The step after a password was accepted: the pupil's data are loaded and
// the pupil's look made current in the login window.

namespace mKirjautuminen {

// Loads the pupil's data (repairing or creating them when needed), lets
// the settings file's skin keys replace the pupil's skins, makes the skins
// current and sets the window's lightened-backgrounds box. Lindro: its
// class buttons take the pupil's class instead of the skins.
void Aseta_käyttäjän_olemus();

}  // namespace mKirjautuminen
