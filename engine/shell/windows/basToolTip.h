#pragma once
// Small helpers of the tooltip class.
#include <QString>
#include <cstdint>

namespace basToolTip {

// The low 16 bits as a signed 16-bit number.
std::int16_t Alempi_sana(std::int32_t arvo);
std::int32_t Suurempi(std::int32_t a, std::int32_t b);
// The text up to its first zero character (the whole text when it has none).
QString Katkaise_nollaan(const QString& teksti);

}  // namespace basToolTip
