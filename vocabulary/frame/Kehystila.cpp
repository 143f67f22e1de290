/*
 * Puts the frame's shared state back to its start values; these repeat the header's initialisers,
 * so a variable added or changed there needs the same change here.
 */
#include "vocabulary/frame/Kehystila.h"

#include "vocabulary/frame/Erikoismerkit.h"

namespace MODULE1 {

void Nollaa_kehystila() {
  Toimintaesto = {};
  Tehtävä_auki = {};
  Tarmelo_auki = false;
  Kohdevihjeet = -1;
  Lopetuslaskuri = 0;
  Ohjeviesti = 0;
  Ohjevastaus = 0;
  Ensimmäinen_tehtäväkuva = 131;
  Aukkopohjan_sävy = 190;
  Taustakuvan_numero = 1;
  Tehtäväkuvasarja = 0;
  Automaattinen_näyttö_päällä = false;
  Asetukset_hyväksytty = false;
  Aloitus_valittu = false;
  Kirjautuminen_ohi = false;
  Erikoismerkit::Nollaa();
}

}  // namespace MODULE1
