/*
 * Wires a picture box up as a command button: the mouse and focus handlers redraw it, and the key
 * handlers go through its mouse handlers, so the release action is written once.
 */
#include "engine/login/windows/Kuvanappi.h"

#include "engine/login/Näppäinjono.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/picturebox.h"

// The handlers keep the box's address, so they must not outlive the box.
void Kytke_kuvanappi(platform::PictureBox& nappi, Vapautus vapautus) {
  platform::PictureBox* b = &nappi;
  nappi.GotFocus = [b] { b->setBorderStyle(1); };
  nappi.LostFocus = [b] {
    b->setBorderStyle(0);
    mKirjautuminen::Piirrä_kuvanappi(*b, Napin_tila::Normaali);
  };
  nappi.MouseDown = [b](int Button, int, float, float) {
    if (Button == platform::mousebit::Left) mKirjautuminen::Piirrä_kuvanappi(*b, Napin_tila::Painettu);
  };
  nappi.MouseUp = vapautus;
  nappi.KeyDown = [b](int& KeyCode, int) {
    if ((KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) && b->MouseDown) b->MouseDown(platform::mousebit::Left, 0, 0, 0);
  };
  nappi.KeyUp = [b](int& KeyCode, int) {
    if ((KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) && b->MouseUp) b->MouseUp(platform::mousebit::Left, 0, 0, 0);
  };  // The release acts and may move the focus: keys typed while the key is
  // down follow it.
  mKirjautuminen::Näppäinjono::Vartioi_nappi(nappi.widget());
}

// With a Width of 975, an x of 975 still hits and 976 misses.
bool Osuu_nappiin(const platform::PictureBox& nappi, float x, float y) {
  return x >= 0 && y >= 0 && x <= nappi.Width() && y <= nappi.Height();
}
