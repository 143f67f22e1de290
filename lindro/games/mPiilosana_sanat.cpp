// The word search's words from the loaded exercise.
#include "engine/crossword/Tekstin_luku.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mYleinen.h"
#include "lindro/games/mPiilosana.h"

#include <algorithm>

namespace mPiilosana {

// Integer division pairs the courses: 3 gives 4 / 2 + 10 = 12, and 4 gives 5 / 2 + 10 = 12.
std::int16_t Ruudukon_koko(std::int16_t luokka) { return static_cast<std::int16_t>((luokka + 1) / 2 + 10); }

// The exercise must be loaded beforehand, as the number passed in plays no part in the choice of
// words.
bool Lue_sanat(std::int16_t) {
  Sanat.assign(1, PiilosanaTietue{});
  // Accepted words are counted apart from Sanat.size(), which is 1 even before the first word
  // because of the empty record. The first word overwrites that record and later ones are
  // appended.
  int hyväksyttyjä = 0;
  const auto& tehtävät = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  for (int j = 1; j <= tehtävät.Yläraja() && hyväksyttyjä < Sanoja_enintään; ++j) {
    if (!tehtävät.Onko(j)) continue;
    const TehtäväTietue& t = tehtävät[j];
    const TehtäväriviTietue rivi = t.Rivit.Onko(0) ? t.Rivit[0] : TehtäväriviTietue{};
    const QString sana = mYleinen::Etsi_sanakirjasana(rivi.Teksti1, 99);
    // Empty and repeated words are left out (exact comparison).
    if (sana.isEmpty() || std::any_of(Sanat.begin(), Sanat.end(), [&](const auto& s) { return s.Sana == sana; })) {
      continue;
    }
    PiilosanaTietue s;
    s.Teksti = rivi.Teksti1;
    s.Sana = sana;
    s.Lisätieto1 = rivi.Teksti2;
    s.Lisätieto2 = rivi.Teksti3;
    s.Vihje = t.Teksti;
    s.Kuvanumero = t.Luku1;
    s.Sanan_ääni = Tekstin_luku(rivi.Teksti4);
    if (hyväksyttyjä++ == 0) {
      Sanat[0] = s;
    } else {
      Sanat.push_back(s);
    }
  }
  return true;
}

}  // namespace mPiilosana
