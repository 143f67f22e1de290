#pragma once
// Highlighter colourings, recorded per section in the reader data so that
// the list, drawn in order, gives every character the colour the pupil last
// gave it.
#include "textbook/services/LukijaTiedot.h"

#include <QString>
#include <cstdint>

namespace Module2 {

// The pen colour that erases.
constexpr std::int32_t Kumi = -1;

// Merges the stretch alku .. alku + pituus in the pen colour into the
// colourings of the section of that key (the key of the section the current
// tab shows): other colours are cut back or split around it, a colouring of
// the same colour that overlaps it grows instead of a new one being added,
// and the eraser only cuts. Merkinnät is first sized to the section list.
// A key that names no section records nothing.
void Tallenna_väritys(const QString& avain, std::int32_t alku, std::int32_t pituus, std::int32_t väri);

// The merge itself on one section's list (element 0 empty, from 1 the
// colourings in the order they were made).
void Yhdistä_väritys(Tietuetaulukko<VäritysTietue>& väritykset, std::int32_t alku, std::int32_t loppu,
                     std::int32_t väri);

}  // namespace Module2
