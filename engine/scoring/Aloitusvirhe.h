#pragma once
// The fatal boxes of the start-up tables: a missing or a damaged file ends
// the program after the clean-up.
#include <QString>

namespace Aloitusvirhe {

[[noreturn]] void Puuttuu(const QString& polku);
// `tarkenne`, when given, says what was wrong, on a line of its own.
[[noreturn]] void Vioittunut(const QString& polku, const QString& tarkenne = {});

}  // namespace Aloitusvirhe
