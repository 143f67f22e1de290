#pragma once
// The elements of the gap-fill text: sentences (kind 1), paragraphs (3) and
// grammar boxes (5) of the exercise record, and the gaps with their context
// (6); which element holds a position, an element's bounds, and the shift of
// every element and gap after a change of the text's length. Also the gaps
// in text order with the items' score numbers.
#include "engine/gapfill/Aukkotehtävä.h"
#include "engine/gapfill/run/AukkokenttäTietue.h"

#include <cstdint>
#include <vector>

namespace Elementti {
constexpr std::int16_t Virke = 1, Kappale = 3, Laatikko = 5, Aukko = 6;
}

// What the element look-ups work on.
struct Aukkotekstin_elementit {
  AukkotehtäväTietue& Tehtävä;
  Aukkokentät& Kentät;
  std::vector<std::int16_t>& Järjestys;  // gaps in text order, from index 1
  bool Valintatehtävä = false;          // type Valinta: a gap's item is its code's number
};

namespace basAukko {

std::int16_t Elementtien_määrä(const Aukkotekstin_elementit& e, std::int16_t laji);
// The first element of the kind whose bounds include the position; 0 none.
std::int16_t Elementti_kohdassa(const Aukkotekstin_elementit& e, std::int16_t laji, std::int32_t kohta);
// raja 1: the start, anything else: the end; 0 for other kinds.
std::int32_t Elementin_raja(const Aukkotekstin_elementit& e, std::int16_t laji, std::int16_t elementti,
                            std::int16_t raja);
// After the text's length changed at a position from vanha to uusi. While
// lisäys_ennen is set the engine inserted in front of a gap, which then
// moves; the pupil's typing at a gap's start grows the gap instead.
void Siirrä_elementit(Aukkotekstin_elementit& e, std::int32_t kohta, std::int32_t vanha, std::int32_t uusi,
                      bool lisäys_ennen);

// The gaps that are scored, in text order (index 0 scratch), with each
// item's Pistenumero set to its place; in the choice groups (mode 5) the
// numbers follow the groups' gaps in record order.
std::vector<std::int16_t> Numeroi_pistekohdat(AukkotehtäväTietue& tehtävä, const Aukkokentät& kentät,
                                              std::int16_t tila);

}  // namespace basAukko
