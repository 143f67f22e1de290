#pragma once
// The frame's screen helpers: the font fitting every layout uses and the
// progress strip "Odota hetkinen ..." of the wait boxes.
#include <QString>
#include <cstdint>

namespace platform {
class PictureBox;
}

namespace SCREENS {

// The largest size between pienin and suurin - 1 at which the text, in the
// font, stays inside the box (twips); 0 for both limits means 8 and 48.
std::int16_t Sovita_fonttikoko(const QString& teksti, const QString& fontti, std::int32_t leveys, std::int32_t korkeus,
                               std::int16_t pienin = 0, std::int16_t suurin = 0);

}  // namespace SCREENS

namespace MODULE1 {

inline const QString Odotusteksti = QStringLiteral("Odota hetkinen ...");

// The whole strip of a window's Odota box redrawn: the text in blue on
// white, and over it a bar of the fraction of the width that inverts what
// lies under it (blue text turns white inside the bar).
void Näytä_edistyminen(platform::PictureBox& Odota, double osuus);

// Odota sized to 30 % of the screen width and 5 % of its height, its font
// fitted, centred on the screen, and drawn empty.
void Asettele_odotus(platform::PictureBox& Odota);

}  // namespace MODULE1
