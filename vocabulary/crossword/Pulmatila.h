#pragma once
// State the three puzzles of Sorvanta3 share (one puzzle window is open at
// a time; each load sets what it uses): the keyboard cursor, the cell size,
// and what the two crosswords keep between typing and the check.
#include "engine/crossword/Käydyt_ruudut.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace Pulmatila {

// Colours of the puzzles (&H00BBGGRR).
constexpr std::int32_t Taustaväri = 0xFFFF80, Ruutuväri = 0x80FFFF, Korostusväri = 0xC0FFC0, Kohdistinväri = 0x8080FF,
                       Kirjainväri = 0x800000, Oikea_väri = 0x008000;

// The cursor cell (0-based), also the running cell while a grid is built.
inline std::int16_t Kohdistin_sarake = 0;
inline std::int16_t Kohdistin_rivi = 0;
inline std::int16_t Ruudun_koko = 0;  // twips
inline std::int16_t Tekstin_korkeus = 0;
inline float Fonttikoko = 0;
inline std::int16_t Vihjekuvan_koko = 0;

// Letters were typed since the last check; the cells typed into.
inline bool Tarkistamatta = false;
inline Käytyjen_ruutujen_lista Käydyt_ruudut;
// The other spellings of the word being laid: ";" word ";" word ";", or empty.
inline QString Vaihtoehtosanat;
// True while a check starts a solved word's sound.
inline bool Sanaääni_soi = false;
// Per word: its status in the pupil's word list was updated in this exercise.
inline std::vector<std::int16_t> Sanatila_päivitetty;
// The last press on a crossword grid hit no letter cell.
inline bool Ohi_ruudukon = false;

// The cursor cell joins the cells typed since the last check.
inline void Lisää_käyty_ruutu() { Käydyt_ruudut.Lisää(Kohdistin_sarake, Kohdistin_rivi); }

inline void Nollaa() {
  Kohdistin_sarake = Kohdistin_rivi = 0;
  Ruudun_koko = Tekstin_korkeus = 0;
  Fonttikoko = 0;
  Vihjekuvan_koko = 0;
  Tarkistamatta = false;
  Käydyt_ruudut.Tyhjennä();
  Vaihtoehtosanat.clear();
  Sanaääni_soi = false;
  Sanatila_päivitetty.clear();
  Ohi_ruudukon = false;
}

}  // namespace Pulmatila
