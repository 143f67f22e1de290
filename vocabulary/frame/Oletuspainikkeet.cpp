/*
 * Turns Enter and Esc into a click on a dialog button. KeyCode is cleared before the click is
 * raised; an absent, disabled or hidden button leaves the key as it was and gives false.
 */
#include "vocabulary/frame/Oletuspainikkeet.h"

namespace MODULE1 {

bool Paina_oletuspainiketta(platform::Form& ikkuna, int& KeyCode, platform::CommandButton* oletus,
                            platform::CommandButton* peruutus) {
  platform::CommandButton* painike = nullptr;
  if (KeyCode == 13) {
    // A button with the focus takes Enter itself.
    painike = dynamic_cast<platform::CommandButton*>(ikkuna.ActiveControl());
    if (!painike) painike = oletus;
  } else if (KeyCode == 27) {
    painike = peruutus;
  }
  if (!painike || !painike->Enabled() || !painike->Visible()) return false;
  KeyCode = 0;
  painike->raiseClick();
  return true;
}

}  // namespace MODULE1
