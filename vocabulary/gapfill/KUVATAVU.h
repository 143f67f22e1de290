#pragma once
// The picture-word exercise's items and set-up: up to nine pictured words,
// each with its picture, answer box, underline and word label of the same
// index; the word labels stand shuffled in a column right of the pictures.
// A word label's fore colour carries its state: dark green placed, blue
// selected, black still to place.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class FKT;

namespace KUVATAVU {

struct Kuvasana {
  std::int16_t Sana = 0;   // Sanasto index
  QString Teksti;          // the word label's text; emptied when solved
  QString Suomisana;
  std::int16_t Kuvanumero = 0;
  std::int16_t Tila = 0;
};

inline constexpr std::int32_t Ratkaistun_väri = 0x8000;

inline std::array<Kuvasana, 9> Kuvasanat;
inline std::array<std::int16_t, 12> Kuvasanaäänet{};
// Grid position p: the picture shown there (always p), its Left and Top.
inline std::array<std::array<std::int16_t, 3>, 12> Kuvapaikat{};
// Display position p shows word label Sanajärjestys[p]; 9..62 show label 0.
inline std::array<std::int16_t, 63> Sanajärjestys{};
inline std::int16_t Kuvasanamäärä = 0;
inline std::int16_t Ratkaistavat = 0;
inline std::int16_t Ratkaistut = 0;
inline std::int16_t Valittu_sana = 0;
inline std::int16_t Valittu_kuva = 0;
inline std::int16_t Sanasarakkeet = 1;
inline std::int16_t Sanarivit = 0;
inline float Sanafonttikoko = 8;
inline float Kuvatekstin_fonttikoko = 8;
inline std::int32_t Taustaväri = 0xC0FFC0;
inline std::int32_t Valintaväri = 0xFF0000;
inline std::int16_t Tarkistus_käynnissä = 0;
// The side of a square exercise picture of this window.
inline std::int16_t Kuvakoko = 0;

// Pictures per row, top to bottom, for n pictures (1..9).
std::vector<int> Kuvarivit(int n);

// The picture grid for an area of W x H twips (W the dividing line's X1)
// and an answer-box height h: the picture side and each position's Left
// and Top.
struct Kuvaruudukko {
  std::int16_t Kuvakoko = 0;
  std::int32_t Sarakeväli = 0;  // C, the column step of a row of three
  std::vector<std::array<std::int32_t, 2>> Paikat;
};
Kuvaruudukko Laske_kuvaruudukko(double W, double H, double h, int n);

// The set-up at the window's load, in this order (the points per item are
// set between Sovita_fontit and Sijoita_kuvat).
void Lataa_sanat_ja_kuvat(FKT& w);
void Asettele_ikkuna(FKT& w);
void Sovita_fontit(FKT& w);
void Sijoita_kuvat(FKT& w);
void Sijoita_sanat(FKT& w);

// Judges the selected word against the target picture; 0.
std::int16_t Tarkista_sana(FKT& w);
// The target moved to the next unsolved picture.
void Siirry_seuraavaan_kuvaan(FKT& w);

}  // namespace KUVATAVU
