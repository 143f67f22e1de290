#pragma once
// The 41 colour names of the text mark-up (the about window's pages and
// the gap sentences), &HBBGGRR values; an unknown name is black.
#include <QString>
#include <cstdint>

namespace MODULE1 {

// The name as written, compared lower-cased and untrimmed.
std::int32_t Värin_arvo(const QString& nimi);

}  // namespace MODULE1
