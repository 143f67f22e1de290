#pragma once
// Sorvanta3's program-wide state that the start-up sets first: the product
// constants, the screen data and the frame tables of the right/wrong
// feedback animation. Flags are 16-bit, -1 on and 0 off.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace GLOBAL {

// Entry 0 the home-language code, entry 1 the target-language code
// (upper case, "FIN" and "SWE" in this edition).
inline std::array<QString, 2> Kielikoodit;
inline QString Tuotetaso;            // the level digit of the edition, "3"
inline std::int16_t Sanastoraja = 0;  // the most vocabulary entries of the level
inline QString Kielen_nimi;          // "ruotsi"
inline QString Ohjelman_nimi;        // "Orvi-sorvanta, ruotsi 3"

inline const QString Rivinvaihto = QStringLiteral("\r\n");
inline const QString Versioteksti = QStringLiteral("Versio 1.0 NET");

struct NäyttötiedotTietue {
  std::int16_t Leveys_twip = 0;
  std::int16_t Korkeus_twip = 0;
  std::int16_t Leveys_pikseli = 0;
  std::int16_t Korkeus_pikseli = 0;
};
inline NäyttötiedotTietue Näyttötiedot;
// Colours of the display; more than 256 is stored as 257.
inline std::int16_t Värimäärä = 257;

// The level marks the printed report shows: alkeet, keskitaso, edistynyt.
inline std::array<std::int16_t, 3> Käytetyt_tasot{};

// One frame of the feedback animation: the cell of the 3 x 3 strip.
struct Animaatioruutu {
  std::int16_t Sarake = 0;
  std::int16_t Rivi = 0;
  bool operator==(const Animaatioruutu&) const = default;
};
struct PalauteanimaatioTietue {
  std::vector<Animaatioruutu> Väärin;  // 23 frames
  std::vector<Animaatioruutu> Oikein;  // 27 frames
  std::int16_t Ruutu = -1;              // the frame shown; -1 none
};
inline PalauteanimaatioTietue Palauteanimaatio;

// The example sentences of the exercise windows: the foreign one and the
// Finnish one shown.
inline std::int16_t Vieraslause_näkyy = -1;
inline std::int16_t Kotilause_näkyy = -1;

// The answer of the speech-bubble window.
inline std::int16_t Ohjeviestin_tulos = 0;

// The target-language code trimmed, as every data-file name uses it.
QString Kohdekieli();

}  // namespace GLOBAL
