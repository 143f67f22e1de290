#pragma once
// Sound services of the engine, and the exercise-type table that the splash
// fills through this module.
#include <QString>
#include <cstdint>
#include <vector>

// Exercise-type codes, one numbering for Pelvio3 and Lindro; 0 = no exercise.
namespace Harjoitustyyppi {
constexpr std::int16_t Ei_harjoitusta = 0;
constexpr std::int16_t Osuma = 1, Ristikko = 2, Kuuntelu = 3, Järjestys = 4, Yhdistely = 5, Aukko = 6,
                       Cloze = 7, Valinta = 8, Muunnos = 9, Sääntö = 10, Tripla = 11;
// Lindro's own.
constexpr std::int16_t Kuvasana = 12, Piilosana = 13, Kumman_kuulet = 14, Tutustuminen = 15, Isokuva = 16,
                       Dialogi = 17, LK_ymmärtäminen = 18;
}  // namespace Harjoitustyyppi

struct HarjoitustyyppiTietue {
  QString Nimi;
  QString Kirjain;
};

namespace mSounds {

// Indexed by the type code; entry 0 is empty. Pelvio3 holds codes 1..11,
// Lindro 1..18. Empty until Alusta_harjoitustyypit runs.
inline std::vector<HarjoitustyyppiTietue> Harjoitustyypit;

// Fills Harjoitustyypit for the current product (mTuote::Nykyinen).
void Alusta_harjoitustyypit();

}  // namespace mSounds
