// The matching and dictation windows' help data.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/help/Kytkentä.h"
#include "engine/help/Apusivun_siirto.h"

namespace mApu {

// Turns the help data of an exercise window into the page's record and hooks this to the windows'
// service point. The handler stores the record in the shared Apusivutiedot first, since
// Näytä_apusivu takes no arguments.
ApusivuTietue Apusivutiedot_harjoitusikkunasta(const Apusivun_tiedot& t) {
  ApusivuTietue a;
  a.Oikea_ratkaisu = t.Ratkaisu;
  a.Äänitunnus = t.Ratkaisun_ääni;
  a.Oikeat_ratkaisut = t.Ratkaisut;
  a.Ratkaisujen_äänitunnukset = t.Ratkaisujen_äänet;
  a.Suomennos = t.Suomennos;
  a.Suomennokset = t.Suomennokset;
  a.Kuvanumero = t.Kuvanumero;
  a.Vihje = t.Vihjeet.first;
  // The second extra hint is used only when the first is empty.
  a.Lisävihje = t.Lisävihje.isEmpty() ? t.Lisävihje2 : t.Lisävihje;
  a.Pykäläviitteet = t.Kohdan_aihelista;
  a.Tehtäväviitteet = t.Tehtävän_aihelista;
  Aseta_synonyymit(a, t.Vaihtoehdot, t.Vaihtoehtojen_liput);
  return a;
}

void Kytke_harjoitusikkunat() {
  Harjoitusikkunan_palvelut::Näytä_apusivu = [](const Apusivun_tiedot& tiedot) {
    Apusivutiedot = Apusivutiedot_harjoitusikkunasta(tiedot);
    Näytä_apusivu();
  };
}

}  // namespace mApu
