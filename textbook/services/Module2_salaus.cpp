// Enciphering the private texts of the reader data around a save and a load.
#include "textbook/services/Module2_käyttäjätiedot.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"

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

// Element 0 of every list holds nothing and is never enciphered.
template <class Muunnos>
void Muunna_tekstit(LukijaTiedotTietue& t, Muunnos muunna) {
  for (int i = 1; i <= t.Kokoelma.Yläraja(); ++i) {
    if (!t.Kokoelma.Onko(i)) continue;
    muunna(t.Kokoelma[i].Avain);
    muunna(t.Kokoelma[i].Teksti);
  }
  for (int s = 1; s <= t.Merkinnät.Yläraja(); ++s) {
    if (!t.Merkinnät.Onko(s)) continue;
    auto& laput = t.Merkinnät[s].Muistilaput;
    for (int n = 1; n <= laput.Yläraja(); ++n) {
      if (!laput.Onko(n)) continue;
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
