// The desktop's log-out or shut-down signal ends Pelvio3 under a pupil at
// the main menu: her session is saved as the menu's exit saves it.
#include "engine/login/windows/uloskirjautumistesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/windowtable/Demokulkutesti.h"

namespace {

using Uloskirjautuminen = Demokulku;

TEST_F(Uloskirjautuminen, signaali_tallentaa_oppilaan_istunnon) {
  uloskirjautumistesti::Toinen_istunto_signaalin_alla(
      asennus.path(), [] { return platform::forms::Loaded<frmPäävalikko>() != nullptr; });
}

}  // namespace
