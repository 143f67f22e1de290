#pragma once
// The dictionary opened from an exercise window at a word: the word and
// the side it opens on are left for the dictionary to read
// (MODULE1::Sanakirjasana), a running recording is paused around it, and
// the dictionary's action block is cleared once it has closed.
#include <cstdint>

class Kehysikkuna;

namespace Sanakirjan_avaus {

void Avaa(Kehysikkuna& ikkuna, std::int16_t sana, std::int16_t avaustapa);

}  // namespace Sanakirjan_avaus
