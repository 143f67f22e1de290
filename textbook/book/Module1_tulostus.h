#pragma once
// Printing the section of the current text tab: opened once more into the
// hidden print control with the reader's page layout and the section's
// colourings, the chosen pages and copies sent to the printer in one job,
// each copy followed by the list of the section's sticky notes when it has
// any.
#include <cstdint>

namespace platform {
class RichDocument;
}

namespace Module1 {

void Tulosta_pykälä();
// The list of the sticky notes of the section a tab shows: the heading
// "MUISTILAPUT", then each note's label and text.
void Tee_muistilappulista(std::int16_t välilehti, platform::RichDocument& teksti);

}  // namespace Module1
