// The exclusion list reader and writer, and the whole-file text reader.
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"

#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mFileHandle.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace mYleisetTolp {

QString Poikkeuslistan_nimi() {
  return mAsetukset::Kansiot.Data + QStringLiteral("excl") + mAsetukset::Tuotevakiot.Kielitunnus +
         QStringLiteral(".qvd");
}

QStringList Pura_poikkeuslista(const QByteArray& tavut) {
  // The shift covers the line breaks too, so it must be undone before the text can be split.
  const QString teksti = platform::vb::LCase(mFileHandle::Palauta_merkit(platform::fromCp1252(tavut), 0));
  QStringList rivit;
  // The last entry also ends in a line break, so the split yields an empty final piece, dropped
  // here.
  for (const QString& rivi : teksti.split(mMain::Rivinvaihto))
    if (!rivi.isEmpty()) rivit << rivi;
  return rivit;
}

// Writes entries as given, but a round trip may change them: reading lowers capitals and loses
// empty entries.
QByteArray Kirjoita_poikkeuslista(const QStringList& rivit) {
  QString teksti;
  for (const QString& rivi : rivit) teksti += rivi + mMain::Rivinvaihto;
  return platform::toCp1252(mFileHandle::Sekoita_merkit(teksti));
}

void Lue_poikkeuslista() {
  QString polku = Poikkeuslistan_nimi();
  QStringList rivit;
  if (mYleinen::Onko_olemassa(polku, 1)) {
    if (const auto tavut = platform::readWholeFile(polku)) rivit = Pura_poikkeuslista(*tavut);
  }
  // Assigned on every path, so a failed read does not leave the previous language's list in place.
  Poikkeuslista = rivit;
}

// Callers cannot tell an empty file from a missing or unreadable one, as each gives an empty
// string.
QString Lue_tekstitiedosto(const QString& polku) {
  QString tutkittava = polku;
  if (!mYleinen::Onko_olemassa(tutkittava, 1)) return {};
  const auto tavut = platform::readWholeFile(tutkittava);
  return tavut ? platform::fromCp1252(*tavut) : QString();
}

}  // namespace mYleisetTolp
