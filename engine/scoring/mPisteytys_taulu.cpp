// The scoring table: penalty percentages by exercise type, sub-kind and level.
#include "engine/scoring/mPisteytys.h"

#include "engine/scoring/Aloitusvirhe.h"
#include "engine/scoring/Tekstitaulut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbstrings.h"

#include <optional>

namespace mPisteytys {

void Lue_pisteytystaulu(const QString& polku) {
  mYleinen::Rivit rivit;
  mYleinen::Lue_aloitustiedoston_rivit(rivit, 1, polku, QString());
  // Blank lines count towards this limit too.
  if (rivit.size() > Pisteytysrivejä_enintään)
    Aloitusvirhe::Vioittunut(polku, QStringLiteral("Rivejä on enemmän kuin %1.").arg(Pisteytysrivejä_enintään));
  // The rows start as zeros and a blank line leaves its row so, which keeps row numbers in step
  // with the file's lines. Such a row can only match type, sub-kind and level 0, and then gives no
  // penalty.
  std::vector<Pisteytysrivi> taulu(static_cast<std::size_t>(rivit.size()), Pisteytysrivi{});
  for (qsizetype r = 0; r < rivit.size(); ++r) {
    if (platform::vb::Trim(rivit[r]).isEmpty()) continue;
    const QStringList kentät = rivit[r].split(u';');
    // Fields after the seventh are ignored.
    if (kentät.size() < 7) Aloitusvirhe::Vioittunut(polku, QStringLiteral("Rivillä %1 on alle seitsemän kenttää.").arg(r + 1));
    for (int c = 0; c < 7; ++c) {
      const std::optional<std::int16_t> arvo = Tekstitaulut::Kokonaisluku16(kentät[c]);
      if (!arvo) Aloitusvirhe::Vioittunut(polku, QStringLiteral("Rivin %1 kenttä %2 ei ole kokonaisluku.").arg(r + 1).arg(c + 1));
      taulu[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = *arvo;
    }
  }
  Pisteytystaulu = std::move(taulu);
}

// Gives the penalty as a fraction, so 25 in the table returns 0.25; Päivitä_pisteet scales it by
// strictness, weight and the item's full share. The event number serves directly as the column
// index, so the event constants and the column order must change together.
float Hae_sakkoprosentti(std::int16_t tapahtuma) {
  // Only events 3 to 6 have a column.
  if (tapahtuma < Pistetapahtuma::Virhe || tapahtuma > Pistetapahtuma::Kuuntelu) return 0;
  // The first row that matches wins, so a later duplicate has no effect.
  for (const Pisteytysrivi& rivi : Pisteytystaulu) {
    if (rivi[0] == mHarjoitukset::Nykyinen_tyyppi && rivi[1] == mHarjoitukset::Nykyinen_alityyppi &&
        rivi[2] == mHarjoitukset::Nykyinen_taso)
      return static_cast<float>(rivi[static_cast<std::size_t>(tapahtuma)]) / 100.0f;
  }
  // A combination without a row costs nothing.
  return 0;
}

}  // namespace mPisteytys
