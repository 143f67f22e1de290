/*
 * Converts a stored gap-fill file to JSON source and back: read, then decipher one way; parse,
 * then encipher before writing the other way.
 */
#include "engine/gapfill/Aukkotehtävä_lähde.h"

#include "engine/gapfill/Tietuelähde.h"

namespace Aukkotehtävätiedosto {

QString Lähteeksi(const QByteArray& tiedosto) {
  AukkotehtäväTietue t = Lue(tiedosto);
  basAukko::Pura_tehtävän_salaus(t);
  return Tietuelähde::Lähteeksi(t);
}

QByteArray Lähteestä(const QString& lähde) {
  AukkotehtäväTietue t = Tietuelähde::Lähteestä<AukkotehtäväTietue>(lähde);
  basAukko::Salaa_tehtävä(t);
  return Kirjoita(t);
}

}  // namespace Aukkotehtävätiedosto
