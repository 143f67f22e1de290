// Enciphering the private texts of the reader data around a save and a load.
#include "textbook/services/Module2_käyttäjätiedot.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"

#include <algorithm>

namespace Module2 {

namespace {

void Salaa(QString& teksti) {
  mKirjautuminen::Salaa_merkkijono(teksti, static_cast<std::int32_t>(teksti.size()));
  teksti.remove(QChar(u'\0'));
}

void Pura(QString& teksti) {
  teksti = platform::decipherText(platform::toCp1252(teksti));
  teksti.remove(QChar(u'\0'));
}

// Element 0 of every list holds nothing and is never enciphered. The loops
// start at the list's own first element: a damaged file may number a list
// from two billion, and counting up to it from 1 would hang the load.
template <class Muunnos>
void Muunna_tekstit(LukijaTiedotTietue& t, Muunnos muunna) {
  for (int i = std::max(1, t.Kokoelma.Alaraja); i <= t.Kokoelma.Yläraja(); ++i) {
    muunna(t.Kokoelma[i].Avain);
    muunna(t.Kokoelma[i].Teksti);
  }
  for (int s = std::max(1, t.Merkinnät.Alaraja); s <= t.Merkinnät.Yläraja(); ++s) {
    auto& laput = t.Merkinnät[s].Muistilaput;
    for (int n = std::max(1, laput.Alaraja); n <= laput.Yläraja(); ++n) {
      muunna(laput[n].Otsikko);
      muunna(laput[n].Teksti);
    }
  }
  muunna(t.Olemus);
  muunna(t.Olemustiedosto);
}

}  // namespace

LukijaTiedotTietue Nollattu_lukijatieto() {
  LukijaTiedotTietue t;
  t.Versio = 1;
  t.Näytä_numerointi = -1;
  t.Näytä_kohteet = -1;
  t.Vihjelippu = -1;
  t.Alkulippu = -1;
  return t;
}

void Salaa_käyttäjätiedot(LukijaTiedotTietue& tiedot) {
  Muunna_tekstit(tiedot, Salaa);
  tiedot.Versio = 1;
}

void Pura_käyttäjätiedot(LukijaTiedotTietue& tiedot) { Muunna_tekstit(tiedot, Pura); }

}  // namespace Module2
