#pragma once
// What the reader's tests do after each test: the reader window unloaded
// (its unload ends the program) and the program-wide state it left cleared.
#include "textbook/reader/FrmMain.h"
#include "textbook/startup/basMessage.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/runtime/programend.h"

namespace lukijatesti {

inline void Sulje_lukija() {
  if (tarmelo::FrmMain* f = platform::forms::Loaded<tarmelo::FrmMain>()) {
    try {
      platform::forms::Unload(*f);
    } catch (const platform::ProgramEnded&) {
    }
  }
  platform::formtesting::reset();
  platform::setProgramEndHandler(nullptr);
  basMessage::Nollaa();
}

}  // namespace lukijatesti
