#include "engine/windowtable/Työpöydän_loppu.h"

#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/scoring/mYleisetTolp.h"
#include "platform/forms/forms.h"

namespace Työpöydän_loppu {

void Lopeta() {
  if (frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>())
    kirjautuminen->Lopeta_tallentamatta();
  // A save that fails now is logged, also when the pupil was told of an
  // earlier one (its box may be up still).
  mOppilastiedot::Kerro_seuraavasta_puuttumisesta();
  mYleisetTolp::Lopeta_työpöydän_mukana();
}

}  // namespace Työpöydän_loppu
