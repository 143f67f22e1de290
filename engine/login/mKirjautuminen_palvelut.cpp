// The pupil records' services to the scoring and the skin choice's step of
// the settings window's apply.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/login/mOppilastiedot.h"

#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/shell/mKäyttäjäasetukset.h"

namespace mKirjautuminen {

// Fills the scoring's service slots with calls into the pupil records. The lambdas capture
// nothing, so they read the globals at each call and not at the time of connecting.
void Kytke_palvelut() {
  namespace p = Pisteytyksen_palvelut;
  p::Tallenna_oppilastiedot = [] { mOppilastiedot::Tallenna_oppilastiedot(); };
  p::Tulostiedoston_polku = [] {
    Pura_tiedostoparit();
    return mOppilastiedot::Tulostiedoston_polku();
  };
  p::Lue_olemus = [] {
    const QString polku = mOppilastiedot::Olemustiedoston_polku();
    // When no look can be read, the look in use stays. Otherwise the same value is also noted with
    // its path as what the disk holds.
    if (std::optional<OlemusTietue> olemus = mOppilastiedot::Lue_olemustiedosto(polku)) {
      mKäyttäjäasetukset::Käyttäjäasetukset.Olemus = *olemus;
      mOppilastiedot::Olemus_levyllä = mOppilastiedot::Levyn_olemus{polku, *olemus};
    }
  };
  // Without a connected source of the login fields, the answer is two empty strings.
  p::Kirjautumistunnukset = [] { return Kirjautumiskentät ? Kirjautumiskentät() : std::pair<QString, QString>{}; };
  p::Anna_tulostiedosto = [] {
    // The index is formed before the user file is chosen.
    Muodosta_käyttäjäindeksi();
    Valitse_käyttäjätiedosto();
  };
  p::Tallenna_käyttäjä = [](const QString& nimi) { Tallenna_käyttäjä(nimi); };
  p::Nykyinen_luokka = [] { return static_cast<std::int32_t>(Valittu_luokka); };
  mAsetukset::Aseta_taustakuvan_valinta(Valitse_taustakuva_luettelosta);
}

}  // namespace mKirjautuminen
