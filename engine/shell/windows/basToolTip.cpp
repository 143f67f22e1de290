/*
 * Stateless helpers for narrowing a number, comparing two and cutting a text.
 */
#include "engine/shell/windows/basToolTip.h"

namespace basToolTip {

std::int16_t Alempi_sana(std::int32_t arvo) {
  // Masking before the signed cast drops the high word: 0x12340064 gives 0x0064, 100.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(arvo) & 0xFFFFu));
}

std::int32_t Suurempi(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

QString Katkaise_nollaan(const QString& teksti) {
  const qsizetype nolla = teksti.indexOf(QChar(u'\0'));
  return nolla < 0 ? teksti : teksti.left(nolla);
}

}  // namespace basToolTip
