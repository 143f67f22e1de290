#include "textbook/startup/Painoksen_pari.h"

#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

#include "engine/login/mKirjautuminen.h"

namespace Painoksen_pari {

QString Kansio() {
  const QString k = Module1::Kieli.toLower();
  if (k == u"englanti") return QStringLiteral("Englanti\\");
  if (k == u"ranska") return QStringLiteral("Ranska\\");
  if (k == u"ruotsi") return QStringLiteral("Ruotsi\\");
  if (k == u"saksa") return QStringLiteral("Saksa\\");
  if (k == u"suomi") return QStringLiteral("Suomi\\");
  if (k == u"suomikir") return QStringLiteral("Suomikir\\");
  return {};
}

void Täytä() {
  const int paikka = Module2::Käyttäjän_paikka(Module1::Kieli);
  if (paikka < 0) return;
  Tiedostopari& pari = mKirjautuminen::Käyttäjä.Kirjatiedostot[static_cast<std::size_t>(paikka)];
  if (pari.Kansio.isEmpty()) pari.Kansio = Kansio();
  // The folder may come from a record file: only one plain folder name.
  if (!pari.Tiedosto.isEmpty() || !mKirjautuminen::Merkintä_kelpaa(Tiedostopari{{}, pari.Kansio})) return;
  // The name is taken in the folder the data file will live in.
  const QString kansio = Module1::Käyttäjäpolku + pari.Kansio;
  if (mKirjautuminen::Luo_merkinnän_kansio(Module1::Käyttäjäpolku, pari.Kansio)) pari.Tiedosto = Module2::Arvo_tiedostonimi(kansio, 25, 3, 10);
}

mKirjautuminen::Luonnin_tulos Luo_käyttäjä(const QString& nimi) {
  Täytä();
  return Module2::Luo_käyttäjä(nimi);
}

}  // namespace Painoksen_pari
