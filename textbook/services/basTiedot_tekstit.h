#pragma once
// Small text operations that the reader, the book model and the search share.
#include <QString>

namespace basTiedot {

// Typographic single quotes become "'", double quotes '"' and the en dash
// "-", in the argument itself; returns the result. The em dash stays.
QString Siisti_lainausmerkit(QString& teksti);
// The part before the last "." ("1.2.3" gives "1.2"); a text without "."
// is returned whole.
QString Poista_tiedostopääte(const QString& teksti);

}  // namespace basTiedot
