#pragma once
// Walking a skin onto the windows: the description of the current skin
// package, or the loose description in the skins folder, entry by entry to
// the applier its format chooses; the state-button entry that every skinned
// button calls; and the screen-size class of the reader or the screen.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class Form;
}

namespace SkinModule1 {

// The entries of "skin.ini" of the current skin package on the windows of
// Ikkunat; askel runs once a line (the wait dialog). The maximise button's
// "picture" entries of a format-2 skin are drawn by the window instead
// (piirrä_suurennus). Nothing is applied when the package has no description.
void Sovella_olemuspaketti(const std::function<void()>& askel = {},
                           const std::function<void()>& piirrä_suurennus = {});
// The loose description Olemuspolku + "skin.ini" for every control of the
// reader window; controls tagged "poistettu" are hidden instead.
void Sovella_irtokuvaus();

// Draws the named skinned button in the state (1 down, 2 up, other
// disabled) on its container and tells whether (x, y) lies on it. An empty
// name, or a name no window holds, gives false. Pressing anything but the
// pin tool or the scroll arrows ends the pin mode first (Vapauta_nasta).
bool Aseta_napin_tila(platform::Form*& ikkuna, const QString& nimi, std::int32_t tila, std::int32_t x,
                      std::int32_t y);
inline platform::ServicePoint<void()> Vapauta_nasta{"SkinModule1::Vapauta_nasta"};
// After every state change the reader refreshes its scroll bar.
inline platform::ServicePoint<void()> Päivitä_vierityspalkki{"SkinModule1::Päivitä_vierityspalkki"};

// mode 0 the reader window's height, 1 the screen's, other 0.
QString Anna_näyttöluokka(std::int16_t tila);

}  // namespace SkinModule1
