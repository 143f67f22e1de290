// Dumps of the dictionary's files.
#include "engine/dictionary/Sanakirjan_purku.h"

#include "engine/dictionary/Sanakirjatiedostot.h"
#include "engine/dictionary/Sanastolähde.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/shell/mMain.h"
#include "platform/cipher/textcipher.h"

namespace Sanakirjan_purku {

QString Vierassanasto(const QByteArray& tavut) {
  // true leaves out element 0. A default placeholder would otherwise come out as seven tabs and
  // "0", a line that Sanastolähde::Lue refuses because it has no word.
  return Sanastolähde::Kirjoita(Sanakirjatiedostot::Lue_vieras_sanasto(tavut), true);
}

QString Sanastoindeksi(const QByteArray& tavut) {
  const std::vector<std::int16_t> indeksi = Sanakirjatiedostot::Lue_sanastoindeksi(tavut);
  QString teksti;
  // Place 0 is the placeholder, so the numbering starts at 1: the index {0, 2, 1} becomes
  // "1\t2\n2\t1\n".
  for (std::size_t p = 1; p < indeksi.size(); ++p) teksti += QStringLiteral("%1\t%2\n").arg(p).arg(indeksi[p]);
  return teksti;
}

QString Aakkostustaulu(const QByteArray& tavut) {
  QString teksti = platform::decipherText(tavut);
  teksti.replace(mMain::Rivinvaihto, QStringLiteral("\n"));
  return teksti;
}

QString Poikkeuslista(const QByteArray& tavut) {
  return Sanastolähde::Kirjoita_poikkeukset(mYleisetTolp::Pura_poikkeuslista(tavut));
}

}  // namespace Sanakirjan_purku
