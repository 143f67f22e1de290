#pragma once
// The program's colour names ("keltainen1", "musta", ...) and explicit
// colours of three numbers ("255,128,0") as colour values &H00BBGGRR.
#include <QString>
#include <cstdint>
#include <optional>

namespace Värit {

// Nothing for a name that is not recognised; callers take that as 0, black,
// the same as "musta". Names are compared in lower case and not trimmed.
std::optional<std::int32_t> Anna_väri(const QString& nimi);
// The colour as callers use it: nothing reads as black.
inline std::int32_t Väriarvo(const QString& nimi) { return Anna_väri(nimi).value_or(0); }

}  // namespace Värit
