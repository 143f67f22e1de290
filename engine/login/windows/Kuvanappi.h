#pragma once
// What the login window's command buttons share: a thin frame while a
// button has the focus, Space and Enter as the left mouse button at 0,0,
// the pressed picture on a left press, and losing the focus draws the
// button normal. The release is the button's own action.
#include <functional>

namespace platform {
class PictureBox;
}

using Vapautus = std::function<void(int Button, int Shift, float X, float Y)>;

void Kytke_kuvanappi(platform::PictureBox& nappi, Vapautus vapautus);

// A release at (x, y) in the button's own units lies on it, edges included.
bool Osuu_nappiin(const platform::PictureBox& nappi, float x, float y);
