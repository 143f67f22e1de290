#pragma once
// A text written into a rich-text box with one colour per character, runs
// of one colour at a time, the caret at its end.
#include "engine/dictation/Sanelun_tarkistus.h"

namespace platform {
class RichDocument;
}

namespace lindro {

void Kirjoita_värein(platform::RichDocument& d, const Värillinen_teksti& teksti);

}  // namespace lindro
