/*
 * Sets up the two bars of a toolbar window and passes their mouse events, with the bar's name and
 * the window, to the entry points in mVxPalkkiKoodi. Both boxes are prepared alike, and a close
 * from the desktop runs the same code as caption item 3.
 */
#include "engine/toolbar/bars/Palkkilomake.h"

#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"

namespace {

void Valmistele(platform::PictureBox& palkki, const QString& nimi, Palkki_ikkuna& ikkuna) {
  palkki.setName(nimi);
  palkki.setScaleMode(platform::scale::Pixels);
  palkki.setAutoRedraw(true);
  palkki.setBorderStyle(0);
  // The name is captured by copy, so it outlasts this call and tells the shared handler which bar
  // was hit. The window is captured by reference: it owns the box that holds the handler.
  palkki.MouseDown = [&ikkuna, nimi](int Button, int Shift, float X, float Y) {
    mVxPalkkiKoodi::Palkki_MouseDown(nimi, ikkuna, Button, Shift, X, Y);
  };
  palkki.MouseUp = [&ikkuna, nimi](int Button, int Shift, float X, float Y) {
    mVxPalkkiKoodi::Palkki_MouseUp(nimi, ikkuna, Button, Shift, X, Y);
  };
  palkki.MouseMove = [&ikkuna, nimi](int Button, int Shift, float X, float Y) {
    mVxPalkkiKoodi::Palkki_MouseMove(nimi, ikkuna, Button, Shift, X, Y);
  };
}

}  // namespace

Palkkilomake::Palkkilomake(const QString& nimi) : Form(nimi), picPalkki(*this), picCaptionBar(*this) {
  Valmistele(picPalkki, mVxPalkkiKoodi::Palkin_nimi, *this);
  Valmistele(picCaptionBar, mVxPalkkiKoodi::Otsikkopalkin_nimi, *this);
  // Return checks the answers of the exercise windows (in a menu it opens
  // the exercise): held down, it does so once.
  setAnswerKeys([](int KeyCode, int) { return KeyCode == platform::vk::Return; });
}

void Palkkilomake::closeFromDesktop() { mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Otsikkopalkki, 3, *this); }
