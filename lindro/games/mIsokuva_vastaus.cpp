// The big picture's wrong typed answer, coloured letter by letter.
#include "engine/compare/mLausetarkastus.h"
#include "lindro/games/mIsokuva.h"
#include "platform/text/vbstrings.h"

namespace mIsokuva {

// Vertaa_sanoja has to run first, since the colours are read from the shared Kirjainvärit. One
// colour goes in for each character, so Teksti and Värit stay equally long.
Värillinen_teksti Väärän_vastauksen_näyttö(const QString& sana, const QString& vastaus) {
  mLausetarkastus::Vertaa_sanoja(sana, vastaus, 1);
  const auto& värit = mLausetarkastus::Kirjainvärit;
  const qsizetype pituus = platform::vb::Trim(vastaus).size();
  Värillinen_teksti näyttö;
  for (qsizetype p = 0; p < pituus && p < vastaus.size(); ++p) {
    // A character beyond the compared colours counts as wrong.
    const std::int32_t väri = static_cast<std::size_t>(p) < värit.size() ? värit[static_cast<std::size_t>(p)] : Väärä;
    const QChar merkki = vastaus[p] == u' ' && väri == Väärä ? QChar(u'_') : vastaus[p];
    näyttö.Teksti += merkki;
    näyttö.Värit.push_back(väri);
  }
  // "bile" for "bilen" has 4 characters against 5 and becomes "bile*".
  if (pituus < sana.size()) {
    näyttö.Teksti += u'*';
    näyttö.Värit.push_back(Väärä);
  }
  return näyttö;
}

}  // namespace mIsokuva
