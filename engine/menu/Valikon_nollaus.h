#pragma once
// For the tests that run the program to its main menu: the menu module,
// the bars and their actions back as they are before the first login.
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"

namespace Valikon_nollaus {

inline void Nollaa() {
  mValikkoMain::Nollaa();
  mValikkoMain::Nollaa_käynnistys();
  mVxPalkkiKoodi::Nollaa();
  mVxPalkkiKutsut::Nollaa();
  Palkin_palvelut::Nollaa();
}

}  // namespace Valikon_nollaus
