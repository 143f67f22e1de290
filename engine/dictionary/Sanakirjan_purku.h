#pragma once
// The dictionary's built files turned back into their source texts, for the
// content tool's dump. Comments of the sources are not stored, so they do not
// come back; everything else does. Damaged files throw
// platform::RecordFormatError.
#include <QByteArray>
#include <QString>

namespace Sanakirjan_purku {

// The foreign table as the dictionary source (Sanastolähde), in table order.
QString Vierassanasto(const QByteArray& tavut);
// The Finnish index, one line a place: place, tab, entry number.
QString Sanastoindeksi(const QByteArray& tavut);
// The alphabet table's plain lines, each ending in "\n".
QString Aakkostustaulu(const QByteArray& tavut);
// The exclusion list, one entry a line (lower case, as the programs read it).
QString Poikkeuslista(const QByteArray& tavut);

}  // namespace Sanakirjan_purku
