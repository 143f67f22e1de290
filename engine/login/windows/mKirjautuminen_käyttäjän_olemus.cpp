/*
 * Once the pupil's file is in order, makes her stored skins current and then brings the login
 * window, if loaded, into line with them; Lindro takes a shorter path of its own.
 */
#include "engine/login/windows/mKirjautuminen_käyttäjän_olemus.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "platform/forms/forms.h"

namespace mKirjautuminen {

void Aseta_käyttäjän_olemus() {
  mYleisetTolp::Korjaa_oppilastiedosto();
  frmKirjautuminen* ikkuna = platform::forms::Loaded<frmKirjautuminen>();
  // A reference, not a copy: skins replaced in the settings further down are seen by the reads
  // that follow.
  OlemusTietue& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
  if (mTuote::On_lindro()) {
    // Lindro's skins are its own, whatever the look file holds; the login
    // of a pupil who typed her name at once has chosen them nowhere else.
    Valitse_olemus(Olemuslaji::Painikepalkki, olemus.Painikepalkin_olemus);
    Valitse_olemus(Olemuslaji::Teema, olemus.Teema);
    if (ikkuna) ikkuna->chkVaalennetut_taustat.setValue(Vaalennettujen_taustojen_valinta());
    const std::int32_t luokka = mYleisetTolp::Oppilastulokset.Luokka;
    // Classes 3 to 6 are kept and anything else becomes 3, so 5 stays 5 while 0 or 7 gives 3. The
    // range test comes before the narrowing, so the cast cannot lose bits.
    Valittu_luokka = static_cast<std::int16_t>(luokka >= 3 && luokka <= 6 ? luokka : 3);
    if (ikkuna) ikkuna->Väritä_luokat();
    // Returns before the settings file's skins are applied; no menu background is chosen here.
    return;
  }
  Sovella_asetustiedoston_olemukset();
  Valitut_olemukset.Taustakuva.Nimi = olemus.Valikkotausta;
  Valitut_olemukset.Painikepalkki.Nimi = olemus.Painikepalkin_olemus;
  Valitut_olemukset.Teema.Nimi = olemus.Teema;
  Valitse_olemus(Olemuslaji::Valikkotausta, olemus.Valikkotausta);
  Valitse_olemus(Olemuslaji::Painikepalkki, olemus.Painikepalkin_olemus);
  Valitse_olemus(Olemuslaji::Teema, olemus.Teema);
  if (ikkuna) ikkuna->chkVaalennetut_taustat.setValue(Vaalennettujen_taustojen_valinta());
}

}  // namespace mKirjautuminen
