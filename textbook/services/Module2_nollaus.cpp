// The module's program-wide state back to its start values (tests).
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Module2_äänet.h"

namespace Module2 {

void Nollaa() {
  LukijaTiedot = LukijaTiedotTietue{};
  Käyttäjätiedosto.clear();
  Yhteiset.reset();
  Vioittunut_kerrottu.clear();
  Kielikoodi.clear();
  Kuvapolku.clear();
  Äänipolku.clear();
  OhitaKuvavirheet = false;
  Nappikuvat = NappikuvatTietue{};
  Valintaruutukuvat = ValintaruutukuvatTietue{};
  DialogikuvatLadattu = false;
  Vapauta_mp3soitin();
}

}  // namespace Module2
