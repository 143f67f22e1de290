/*
 * Puts the reader's shared state back to the values its variables start with in the header; a
 * variable added there needs its reset here, with the same value.
 */
#include "textbook/reader/Lukijan_tila.h"

namespace Lukijan_tila {

void Nollaa() {
  Ohjetiedosto.clear();
  Automaattikäynnistys_valmis = Koon_muutos_kesken = Navigointia_skaalataan = false;
  Nauhuri_näkyvissä = Työkalut_näkyvissä = Navigointi_oli_näkyvissä = false;
  Työkalutila = 1;
  Nasta_päällä = false;
  Viimeksi_valittu_työkalu = 0;
  Muistilappuja_muutettu = Muistilapun_siirto = Muistilapun_koon_muutos = false;
  Valittu_muistilappu = 0;
  Tartuntakohta_x = Tartuntakohta_y = -1;
  Tallennettu_näkymä = {};
  Viimeksi_valittu_välilehti = 0;
}

}  // namespace Lukijan_tila
