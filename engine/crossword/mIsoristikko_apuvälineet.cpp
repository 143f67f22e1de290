// What the aids of the crossword (listening, the dictionary, the help page)
// charge and look up: the letters of the word at the cursor.
#include "engine/crossword/mIsoristikko.h"
#include "platform/text/vbstrings.h"

namespace mIsoristikko {

std::vector<std::int16_t> Sanan_kirjainpaikat() {
  std::vector<std::int16_t> paikat;
  for (const auto& [x, y] : Sanan_ruudut(Kursorin_sana())) {
    const RuutuTietue& c = Ruudukko[x][y];
    const std::int16_t paikka = Suunta != 0 ? c.Vaakapistepaikka : c.Pystypistepaikka;
    if (paikka > 0) paikat.push_back(paikka);
  }
  return paikat;
}

QString Kirjoitettu_sana(std::int16_t w) {
  QString teksti;
  // The typed letters are read from the part of the grid a word can reach.
  for (const auto& [x, y] : Sanan_ruudut(w)) {
    if (x <= 25 && y <= 23) teksti += Ruudukko[x][y].Näkyvä;
  }
  return platform::vb::LCase(teksti);
}

}  // namespace mIsoristikko
