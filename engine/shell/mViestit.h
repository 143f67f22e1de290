#pragma once
// The message table: texts by number, loaded once at start-up.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace mViestit {

// Index = message number, 0 to the highest number in the file; numbers the
// file does not define hold an empty text.
inline QStringList Viestitaulu;

// The text of a message; empty for a number outside the table (negative
// numbers included).
QString Hae_viesti(std::int32_t numero);

void Nollaa();

}  // namespace mViestit
