/*
 * Converts stored files to source text and back: each namespace's Lue and Kirjoita handle the
 * bytes and Tietuelähde the text. Exercise sets need a cipher step in between.
 */
#include "engine/scoring/Harjoitustiedostot_lähde.h"

#include "engine/gapfill/Tietuelähde.h"

namespace Kurssitaulutiedosto {
QString Lähteeksi(const QByteArray& tiedosto) { return Tietuelähde::Lähteeksi(Lue(tiedosto)); }
QByteArray Lähteestä(const QString& lähde) {
  return Kirjoita(Tietuelähde::Lähteestä<std::vector<HarjoitusKohtaTietue>>(lähde));
}
}  // namespace Kurssitaulutiedosto

namespace Harjoitustiedosto {
QString Lähteeksi(const QByteArray& tiedosto) {
  HarjoitusTiedostoTietue h = Lue(tiedosto);
  // Lue leaves the texts enciphered; without this step the source would not be readable.
  Pura(h);
  return Tietuelähde::Lähteeksi(h);
}
QByteArray Lähteestä(const QString& lähde) {
  HarjoitusTiedostoTietue h = Tietuelähde::Lähteestä<HarjoitusTiedostoTietue>(lähde);
  // Must come before Kirjoita, which writes texts as they stand.
  Salaa(h);
  return Kirjoita(h);
}
}  // namespace Harjoitustiedosto

namespace Oppilastulostiedosto {
QString Lähteeksi(const QByteArray& tiedosto) { return Tietuelähde::Lähteeksi(Lue(tiedosto)); }
QByteArray Lähteestä(const QString& lähde) {
  return Kirjoita(Tietuelähde::Lähteestä<OppilastuloksetTietue>(lähde));
}
}  // namespace Oppilastulostiedosto
