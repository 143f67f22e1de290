#pragma once
// Where the dictionary opens: the word and the side. The exercise windows
// and the book view set it and open the dictionary through Sanakirja::Avaa;
// every choice in the dictionary leaves its current word here.
#include <cstdint>

struct SanakirjasanaTietue {
  std::int16_t Sana = 0;       // the word number in Sanasto
  std::int16_t Avaustapa = 0;  // 0 no word (Finnish side, empty), 1 the Finnish side, 2 the foreign side
};

namespace MODULE1 {
inline SanakirjasanaTietue Sanakirjasana;
}

namespace Sanakirja {
// The dictionary shown modally at the word on the side; the dictionary's
// member of the action block is cleared when it has closed.
void Avaa(std::int16_t sana, std::int16_t avaustapa);
}  // namespace Sanakirja
