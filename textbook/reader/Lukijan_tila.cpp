#include "textbook/reader/Lukijan_tila.h"

namespace Lukijan_tila {

void Nollaa() {
  Ohjetiedosto.clear();
  Automaattikäynnistys_valmis = Koon_muutos_kesken = Navigointia_skaalataan = Olemus_ladattu = false;
  Navigointi_näkyvissä = Nauhuri_näkyvissä = Työkalut_näkyvissä = Navigointi_oli_näkyvissä = false;
  Työkalutila = 1;
  Viimeksi_valittu_välilehti = 0;
  Regiontiedosto.clear();
  Ulkoregiontiedosto.clear();
}

}  // namespace Lukijan_tila
