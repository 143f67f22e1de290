// The crossword window's help data: always the list form.
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/help/Apusivun_siirto.h"
#include "engine/help/Kytkentä.h"

namespace mApu {

// Turns the crossword's help data into the page's record, stored in the shared Apusivutiedot
// before Näytä_apusivu is called.
ApusivuTietue Apusivutiedot_ristikosta(const Ristikon_palvelut::Apusivun_tiedot& t) {
  ApusivuTietue a;
  // The single-answer fields Oikea_ratkaisu, Äänitunnus and Suomennos are left at their defaults;
  // even one answer travels in the lists.
  a.Oikeat_ratkaisut = t.Ratkaisut;
  a.Ratkaisujen_äänitunnukset = t.Ratkaisujen_äänet;
  a.Suomennokset = t.Suomennokset;
  a.Kuvanumero = t.Apukuva;
  a.Lisävihje = t.Lisävihje;
  a.Pykäläviitteet = t.Kohdan_aiheet;
  a.Tehtäväviitteet = t.Tehtävän_aiheet;
  Aseta_synonyymit(a, t.Vaihtoehdot, t.Vaihtoehtojen_äänet);
  return a;
}

void Kytke_ristikko() {
  Ristikon_palvelut::Näytä_apusivu = [](const Ristikon_palvelut::Apusivun_tiedot& tiedot) {
    Apusivutiedot = Apusivutiedot_ristikosta(tiedot);
    Näytä_apusivu();
  };
}

}  // namespace mApu
