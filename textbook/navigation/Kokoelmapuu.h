#pragma once
// The own-collection page's rules without its window: the tooltip of a
// node, and the keys a heading and its entries take when it is renamed.
#include <QString>
#include <QStringList>

#include "textbook/navigation/Puuvihje.h"

namespace Kokoelmapuu {

// "Otsikko" for a heading; for an entry its section, numbered or not ("" when
// the section is not in the book).
Puuvihje Vihjeteksti(const QString& avain);
// The section key of an entry key: without "key" and from the first "|" on.
QString Entryn_pykälä(const QString& avain);
// An entry's key under a heading of that name.
QString Uusi_entryn_avain(const QString& avain, const QString& otsikko);

}  // namespace Kokoelmapuu
