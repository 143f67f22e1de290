#pragma once
// The file of one LukijaTiedot record: the record from byte 0 and nothing
// else, no header and no checksum. Values follow each other with no gaps:
// 16-bit and 32-bit integers little-endian, the date as a little-endian
// IEEE double, a text as a 16-bit byte count and its cp1252 bytes, a list as
// a 16-bit dimension count (0: never dimensioned) then a 32-bit element
// count, a 32-bit lower bound and the elements, a record field after field.
#include "textbook/services/LukijaTiedot.h"

#include <QByteArray>

namespace LukijaTiedot_tiedosto {

// Throws platform::RecordFormatError on a text longer than 65535 bytes.
QByteArray Tavut(const LukijaTiedotTietue& tiedot);
// Throws platform::RecordFormatError when the bytes end inside the record
// or a list claims more elements than the bytes can hold. Bytes after the
// record are ignored.
LukijaTiedotTietue Lue(const QByteArray& tavut);

}  // namespace LukijaTiedot_tiedosto
