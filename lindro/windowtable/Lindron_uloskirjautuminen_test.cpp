// The desktop's log-out or shut-down signal ends Lindro under a pupil at
// the course menu: her session is saved as the menu's exit saves it.
#include "engine/login/windows/uloskirjautumistesti.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"

namespace {

using Lindron_uloskirjautuminen = Lindron_demokulku;

TEST_F(Lindron_uloskirjautuminen, signaali_tallentaa_oppilaan_istunnon) {
  uloskirjautumistesti::Toinen_istunto_signaalin_alla(
      asennus.path(), [] { return platform::forms::Loaded<Lindro::frmPäävalikko>() != nullptr; });
}

}  // namespace
