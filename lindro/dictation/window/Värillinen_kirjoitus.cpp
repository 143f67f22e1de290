/*
 * Puts the plain text into the document first, then walks the colours and formats each stretch of
 * equal ones with a single call.
 */
#include "lindro/dictation/window/Värillinen_kirjoitus.h"

#include "platform/richtext/richdocument.h"

#include <algorithm>

namespace lindro {

void Kirjoita_värein(platform::RichDocument& d, const Värillinen_teksti& teksti) {
  d.setText(teksti.Teksti);
  // Colours beyond the text are ignored, and characters without a colour get no format here.
  const int n = std::min<int>(static_cast<int>(teksti.Värit.size()), d.length());
  for (int alku = 0; alku < n;) {
    int loppu = alku + 1;
    while (loppu < n && teksti.Värit[std::size_t(loppu)] == teksti.Värit[std::size_t(alku)]) ++loppu;
    platform::CharFormat muoto;
    muoto.color = teksti.Värit[std::size_t(alku)];
    d.formatText(alku, loppu - alku, muoto);
    alku = loppu;
  }
  d.setSelStart(d.length());
}

}  // namespace lindro
