#pragma once
// Tag patterns and the sound-link element of a section text.
#include <QString>
#include <QStringList>

namespace Tagit {

// The pattern with the name in place of its first "*"; "" when it has none.
QString Täytä_tagi(const QString& kuvio, const QString& nimi);
// The values of the "ÄÄNILINKIT" element's "<ÄÄNI>" items (äänet true) or
// "<TEKSTI>" items (carriage returns removed), in order; one empty value
// when there are none. An item whose closing tag is missing throws
// platform::RuntimeError 5.
QStringList Anna_äänilinkit(bool äänet, const QString& teksti);

}  // namespace Tagit
