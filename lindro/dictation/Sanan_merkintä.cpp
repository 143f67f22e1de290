/*
 * Rebuilds a wrong answer as display text with one colour per character: the letter comparison
 * runs first and leaves its colours in Kirjainvärit, which the loop then reads.
 */
#include "lindro/dictation/Sanan_merkintä.h"

#include "engine/compare/mLausetarkastus.h"
#include "platform/text/vbstrings.h"

namespace lindro {

Värillinen_teksti Merkitse_väärä_sana(const QString& malli, const QString& vastaus, std::int32_t tila) {
  constexpr std::int32_t väärin = Sanelun_tarkistus::Väri_väärin;
  mLausetarkastus::Vertaa_sanoja(malli, vastaus, tila);
  const qsizetype pituus = platform::vb::Trim(vastaus).size();
  Värillinen_teksti näyttö;
  for (qsizetype j = 0; j < pituus && j < vastaus.size(); ++j) {
    const auto i = static_cast<std::size_t>(j);
    // Characters past the end of the colour table count as wrong.
    const std::int32_t väri = i < mLausetarkastus::Kirjainvärit.size() ? mLausetarkastus::Kirjainvärit[i] : väärin;
    näyttö.Teksti.append(vastaus[j] == u' ' && väri == väärin ? QChar(u'_') : vastaus[j]);
    näyttö.Värit.push_back(väri);
  }
  // Model "hus" and answer "hu" give 2 < 3, so the text becomes "hu*".
  if (pituus < malli.size()) {
    näyttö.Teksti.append(u'*');
    näyttö.Värit.push_back(väärin);
  }
  return näyttö;
}

}  // namespace lindro
