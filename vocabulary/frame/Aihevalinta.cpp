#include "vocabulary/frame/Aihevalinta.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"

namespace Asetus2 {

void Avaa(bool kirjautumisesta) {
  if (Näytä) {
    Näytä(kirjautumisesta);
    return;
  }
  if (kirjautumisesta) {
    MODULE1::Aloitus_valittu = true;
    GLOBAL::Vieraslause_näkyy = MODULE1::Lue_asetusmerkki(47);
    GLOBAL::Kotilause_näkyy = MODULE1::Lue_asetusmerkki(48);
  } else {
    MODULE1::Asetukset_hyväksytty = false;
  }
}

}  // namespace Asetus2
