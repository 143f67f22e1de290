#pragma once
// A vocabulary entry by its word number; an empty entry for a number
// outside the vocabulary, so a broken order or item reads as no word.
#include "vocabulary/startup/Sanasto.h"

namespace Sanakirja {

inline const SanaTietue& Tietue(std::int16_t sana) {
  static const SanaTietue tyhjä;
  if (sana <= 0 || std::size_t(sana) >= MODULE1::Sanasto.size()) return tyhjä;
  return MODULE1::Sanasto[std::size_t(sana)];
}

}  // namespace Sanakirja
