/*
 * Installs the model's section opening, then fills the reader window's shared service table with
 * small lambdas that pass each call on to basTiedot and Module2.
 */
#include "textbook/book/Kirjan_asennus.h"

#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/basTiedot_loppumerkki.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

namespace Kirja {

void Asenna_kirjan_palvelut() {
  Module1::Asenna_pykälän_avaus();
  Lukijan_palvelut& L = Lukijaikkuna::Palvelut;
  L.Lisää_loppumerkki = [](platform::RichDocument& teksti) { basTiedot::Lisää_loppumerkki(teksti); };
  L.Lisää_otsikkokuva = [](platform::RichDocument& teksti) { basTiedot::Lisää_otsikkokuva(teksti); };
  L.Poista_loppumerkki = [](platform::RichDocument& teksti, bool kaikki) { basTiedot::Poista_loppumerkki(teksti, kaikki); };
  // The user's record is saved with every opening once its folder passed
  // the write test.
  L.Tallenna_käyttäjätiedot = [] {
    // The flag is read at each call, not at installation, so a change to it later still takes
    // effect.
    if (Module1::TallennusSallittu) Module2::Tallenna_käyttäjätiedot();
  };
}

}  // namespace Kirja
