#include "engine/windowtable/Työpöydän_loppu.h"

#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/scoring/mYleisetTolp.h"
#include "platform/forms/forms.h"

namespace Työpöydän_loppu {

void Lopeta() {
  if (frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>())
    kirjautuminen->Lopeta_tallentamatta();
  mYleisetTolp::Lopeta_työpöydän_mukana();
}

}  // namespace Työpöydän_loppu
