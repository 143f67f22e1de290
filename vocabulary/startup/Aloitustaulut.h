#pragma once
// Start-time tables that windows outside the start-up read: the special-
// character help, the end-of-exercise feedback sentences with their score
// groups, and the dictionary's two alphabetical orders of the vocabulary.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct ErikoismerkkiohjeTietue {
  std::int16_t Kuvanumero = 0;  // kind "S", format "W"
  QString Teksti;
  bool operator==(const ErikoismerkkiohjeTietue&) const = default;
};

struct PalautelauseTietue {
  std::int16_t Ääni = 0;
  QString Teksti;   // the bubble's first field
  QString Teksti2;  // its second field
  bool operator==(const PalautelauseTietue&) const = default;
};

struct PalauteryhmäTietue {
  std::int16_t Ensimmäinen = 0;
  std::int16_t Viimeinen = 0;  // below Ensimmäinen: an empty group
  bool operator==(const PalauteryhmäTietue&) const = default;
};

namespace GLOBAL {

inline std::vector<ErikoismerkkiohjeTietue> Erikoismerkkiohjeet(1);  // from entry 1
inline std::vector<PalautelauseTietue> Palautelauseet(1);             // from entry 1
// Groups 1..12 (entry 0 unused): three a score band, the best band first.
inline std::array<PalauteryhmäTietue, 13> Palauteryhmät{};
// Entry i (from 1) is the word number of the i-th word in alphabetical
// order: of the Finnish words, of the foreign words.
inline std::vector<std::int16_t> Kotijärjestys(1);
inline std::vector<std::int16_t> Vierasjärjestys(1);
inline std::int16_t Järjestyksen_pituus = 0;

// The order files' form: 16-bit little-endian word numbers, record i at
// byte 2 (i - 1).
QByteArray Järjestystiedoston_tavut(const std::vector<std::int16_t>& järjestys);
std::vector<std::int16_t> Lue_järjestystiedosto(const QByteArray& tavut);

}  // namespace GLOBAL

namespace Startti {

// "em" + target language + ".qor"; a missing file only sets
// Erikoismerkit_puuttuu.
void Lue_erikoismerkit();
// "pal" + target language + ".qor".
void Lue_palautelauseet();
// Home + target language + Tuotetaso + ".qor" and target + home +
// Tuotetaso + ".qor"; a file that cannot be read gives one warning and
// leaves its table as far as it was read.
void Lue_sanakirjajärjestykset();

}  // namespace Startti
