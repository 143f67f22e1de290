#pragma once
// Tagged elements inside a section text.
#include <QString>

namespace basXML {

// The element from "<tag>" through the first "</tag>" after it, both tags
// included, letter case ignored (Ä and ä alike); "" when the opening tag is
// absent. An opening tag without its closing tag gives the rest of the text.
QString Anna_tagi(const QString& tagi, const QString& teksti);

}  // namespace basXML
