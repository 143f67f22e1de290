#pragma once
// The gap-fill modes: one window runs the types Aukko, Cloze, Valinta and
// Muunnos in eight ways, the mode derived from the exercise's type and
// sub-kind. "Aukkocfg.ini" in the data folder holds three switches per mode,
// and the gaps' numbering follows the pupil, the exercise and that file.
#include <QString>
#include <cstdint>

namespace Aukkotila {
constexpr std::int16_t Ei_aukkoja = -1, Aukko1 = 0, Aukko2 = 1, Cloze1 = 2, Cloze2 = 3, Cloze3 = 4, Valinta1 = 5,
                       Valinta2 = 6, Muunnos = 9;
}

namespace basAukko {

// The mode of an exercise type and sub-kind; any type but Cloze, Valinta and
// Muunnos runs as Aukko1 (Sääntö among them).
std::int16_t Aukkotila(std::int16_t tyyppi, std::int16_t alityyppi);
// The mode of the current exercise (mHarjoitukset).
std::int16_t Aukkotila();
// The mode's section name in "Aukkocfg.ini"; empty for a mode without one.
QString Aukkotilan_nimi(std::int16_t tila);
// True when the key of the mode's section reads as a non-zero number.
bool Lue_aukkoasetus(std::int16_t tila, const QString& avain);

// Whether the gaps of a mode are numbered: the pupil's choice (1 always, 0
// never), else the exercise's setting for the mode (1 numbered, 2 the mode's
// "Numerointi_Oletus", anything else not); Muunnos follows only the pupil.
bool Numeroidaanko_aukot(std::int16_t tila, bool numerointi_oletus);

}  // namespace basAukko
