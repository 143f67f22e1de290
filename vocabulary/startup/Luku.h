#pragma once
// Numbers at the start of texts, as Sorvanta3's data files and settings
// write them: leading blanks skipped, an optional sign, digits and a
// decimal point; reading stops at the first character that cannot continue
// the number, and a text without one is 0.
#include <QString>
#include <cstdint>

namespace GLOBAL {

double Alkuluku(const QString& teksti);
// The same to the nearest 16-bit integer, a half to the even neighbour;
// platform::RuntimeError 6 when it does not fit.
std::int16_t Alkuluku16(const QString& teksti);

}  // namespace GLOBAL
