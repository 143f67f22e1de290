#pragma once
// The navigation trees' state and the own collection, moved into the reader
// data before every save and back into the trees after loading.
#include <cstdint>

namespace Module2 {

// Own-collection headings that may be made at most.
constexpr int Otsikoita_enintään = 15;

// The own-collection tree into LukijaTiedot.Kokoelma (element i node i).
void Tallenna_omakokoelma();
// The own-collection tree rebuilt from Kokoelma; an empty collection leaves
// the tree as it is.
void Täytä_omakokoelma();
// Expanded nodes and the selection of the three trees, and copies of the
// three page histories.
void Tallenna_puiden_tila();
// The three tree states emptied (one empty entry each).
void Tyhjennä_puiden_tila();
// The stored states back into the trees; avaa 0 also opens the section
// selected in the contents tree in the current tab.
void Palauta_puiden_tila(std::int16_t avaa);
// True when the own collection holds Otsikoita_enintään headings or more.
bool Laske_otsikot();

}  // namespace Module2
