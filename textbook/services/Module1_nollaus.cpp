// The module's program-wide state back to its start values (tests).
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Välilehdet.h"

namespace Module1 {

void Nollaa() {
  Ohjelmapolku.clear();
  Kieli.clear();
  Äänilaite = false;
  Olemuspolku.clear();
  Käyttäjäpolku.clear();
  TallennusSallittu = false;
  OhitaKirjautuminen = false;
  Asetustiedosto.clear();
  AjetaanCDltä = false;
  CDpolku.clear();
  KieliTiedostot = {};
  Kohteet.clear();
  Välilehdet = {};
  Nykyinen_välilehti = 0;
  Sivuhistoriat = {};
}

}  // namespace Module1
