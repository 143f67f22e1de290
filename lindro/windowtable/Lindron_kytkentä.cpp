#include "lindro/windowtable/Lindron_kytkentä.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/windows/Kirjautumisen_kulku.h"
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/course/Lindron_kulku.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"
#include "engine/windowtable/Työpöydän_loppu.h"
#include "platform/forms/desktopend.h"
#include "platform/forms/forms.h"
#include "platform/runtime/servicepoint.h"

namespace Lindron_kytkentä {

void Kytke() {
  platform::setServiceProgram("lindro");
  mTuote::Nykyinen = Tuote::Lindro;
  // The platform's sound devices; sound and recording switch off at start
  // when the machine has none.
  mSounds::Ota_äänilaitteet_käyttöön();

  mKirjautuminen::Kytke_kulkuun();
  // The pupil records for the scoring and the bars' services; Lindro's flow
  // below then gives the course for the class.
  mKirjautuminen::Kytke_palvelut();
  mVxPalkkiKoodi::Kytke_palvelut();
  Lindro::Kytke_kulkuun();
  // The end feedback first: Lindro's end of an exercise builds on it.
  mPisteytys::Kytke_loppupalaute();
  Lindro::Harjoitusikkunat::Kytke_palvelut();
  Lindro::Harjoitusikkunat::Rekisteröi();
  Lindro::Ilmoita_puuttuvat_ikkunat();
  // A pupil who never saw the no-sound notice is given it, whoever had it
  // before her.
  mKirjautuminen::Istunnon_päätökset.push_back(Lindro::Harjoitusikkunat::Unohda_äänettömyyden_ilmoitus);
  // A log-out or shut-down of the desktop ends the program as the close of
  // the window on show does once answered: from the course menu the pupil's
  // data saved, a finished exercise's result with it; from the login window
  // nothing saved.
  platform::endWithDesktop(Työpöydän_loppu::Lopeta);
}

void Kirjaa_puuttuva_palvelu(const char* nimi) {
  mOppilastiedot::Kirjaa_virheloki(QStringLiteral("puuttuva palvelu\t") + QString::fromUtf8(nimi));
}

}  // namespace Lindron_kytkentä
