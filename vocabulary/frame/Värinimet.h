#pragma once
// The 41 colour names of the text mark-up (the about window's pages and
// the gap sentences), &HBBGGRR values; an unknown name is black.
#include <QString>
#include <cstdint>
#include <optional>

namespace MODULE1 {

// The name as written, compared lower-cased and untrimmed.
std::int32_t Värin_arvo(const QString& nimi);
// The same look-up that tells an unknown name from black.
std::optional<std::int32_t> Tunnettu_väri(const QString& nimi);

}  // namespace MODULE1
