#include "engine/windowtable/Työpöydän_loppu.h"

#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mMain.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/forms.h"

namespace Työpöydän_loppu {

namespace {

// The exercise window on show, left by its back button as the pupil's close
// of it leaves it (whatever is up over it): a run with an answer in it is
// stored, a window that stores nothing when left early stores nothing. A
// window still loading is not on show yet.
void Sulje_avoin_harjoitus() {
  if (!mVxPalkkiKutsut::Harjoitus_käynnissä) return;
  Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi();
  if (!ikkuna || ikkuna == mVxPalkkiKutsut::Päävalikko() || !ikkuna->Lomake().Visible()) return;
  ikkuna->ppPalaa();
}

}  // namespace

void Lopeta() {
  if (frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>())
    kirjautuminen->Lopeta_tallentamatta();
  // A save that fails now is logged, also when the pupil was told of an
  // earlier one (its box may be up still).
  mOppilastiedot::Kerro_seuraavasta_puuttumisesta();
  mYleisetTolp::Työpöytä_lopettaa = true;
  Sulje_avoin_harjoitus();
  mMain::Lopeta_ohjelma();
}

}  // namespace Työpöydän_loppu
