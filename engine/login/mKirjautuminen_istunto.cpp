// The end of a pupil's session: what it left in the program goes, so that
// the next pupil at the machine starts as the first one of the day did.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"

namespace mKirjautuminen {

void Unohda_oppilas() {
  Unohda_käyttäjä();
  mYleisetTolp::Oppilastulokset = {};
  mYleisetTolp::Oppilaan_nimi.clear();
  mYleisetTolp::Oppilaan_salasana.clear();
  mYleisetTolp::Tulokset_levyllä.reset();
  mOppilastiedot::Olemus_levyllä.reset();
}

void Päätä_istunto() {
  // A login without a name switched the register off for her session.
  if (Rekisteri_alussa) mAsetukset::IniAsetukset.Rekisteri = *Rekisteri_alussa;
  Unohda_oppilas();
  // Her login is counted in her own files or nowhere (with the register off
  // no save counts it), never in the next pupil's.
  mOppilastiedot::Istunto_laskematta = 0;
  // With the register off a run's end keeps the run set up: it is hers,
  // and ends with her.
  mYleisetTolp::Harjoitus_aloitettu = false;
  mYleisetTolp::Loppupalaute_näytetty = false;
  mHarjoitukset::Nykyinen_tyyppi = 0;
  mHarjoitukset::Nykyinen_alityyppi = 1;
  mHarjoitukset::Tripla_osa = 0;
  mYleisetTolp::Pelikerrat = {};
  // The test mode was her choice: the next pupil has her aids and her
  // textbook, as at the start.
  mAsetukset::Tuotevakiot.Testitila = 0;
  // Her voice is hers: the next pupil's play button never plays it.
  mSounds::Unohda_äänitys();
  // What she was told or chose not to be told again, the next pupil is told:
  // that her data could not be saved, that the textbook is not installed.
  mOppilastiedot::Kerro_seuraavasta_puuttumisesta();
  mSendMessage::Ei_asennusilmoitusta = false;
  for (const auto& päätös : Istunnon_päätökset) päätös();
}

}  // namespace mKirjautuminen
