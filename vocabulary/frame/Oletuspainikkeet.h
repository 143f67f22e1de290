#pragma once
// A dialog's default and cancel buttons: Enter presses the default button
// (or the button that has the focus), Esc the cancel button. The window
// calls this from its key preview.
#include "platform/forms/commandbutton.h"
#include "platform/forms/form.h"

namespace MODULE1 {

// True when the key was one of the two and a button took it (KeyCode 0).
bool Paina_oletuspainiketta(platform::Form& ikkuna, int& KeyCode, platform::CommandButton* oletus,
                            platform::CommandButton* peruutus);

}  // namespace MODULE1
