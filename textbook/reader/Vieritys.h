#pragma once
// The reader's own scroll bar: per tab the thumb and the text's scroll
// position kept while another tab is shown, the factor between track twips
// and scroll units, and the flags that keep the text's scroll event and the
// code that moves the text from fighting.
#include <array>
#include <cstdint>

struct VieritysTilaTietue {
  std::int32_t Palkin_korkeus = 0;
  std::int32_t Palkin_ylä = 0;
  std::int32_t Tekstin_paikka = 0;
  std::int32_t Alue = 0;  // the measured scroll range; 0 not measured
};

namespace Vieritys {

inline std::array<VieritysTilaTietue, 3> VieritysTila;
// Track twips per scroll unit.
inline float Vierityskerroin = 1;
inline bool Vierityksen_mittaus = false;
inline bool Ohita_palkin_siirto = false;
inline bool Vieritys_lopussa = false;

// Whole numbers as the thumb and the text take them (halves to even).
std::int32_t Kokonainen(double luku);
// The factor, 0 read as 1.
float Kerroin();
// The scroll position of a thumb top.
std::int32_t Tekstin_paikka(double palkin_ylä);
// The thumb top of a scroll position.
double Palkin_ylä(double tekstin_paikka);
// The text's top in its container: the first 200 units scroll the margin away.
double Tekstin_ylä(double tekstin_paikka);
// The thumb's height on a track for a scroll range, and the factor it sets
// (track / range; a negative range gives a negative factor and the thumb
// its absolute share).
std::int32_t Palkin_korkeus(double raide, double alue);
// A measured scroll range corrected for the pane's zoom in percent, to the
// nearest whole number.
double Korjattu_alue(double alue, int zoomi);
// Zoom of a pane: the whole percent of its width on the page's, plus 5.
int Zoomi(double leveys, double sivun_leveys);
// The same, at most the whole percent that still fits the text column (the
// page from its left edge to its right margin, tekstin_reuna) into the pane:
// the 5 would take the ends of the longest lines past a narrow pane's edge.
int Zoomi(double leveys, double sivun_leveys, double tekstin_reuna);

void Nollaa();

}  // namespace Vieritys
