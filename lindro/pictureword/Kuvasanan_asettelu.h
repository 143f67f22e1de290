#pragma once
// The geometry of the picture-word layouts, apart from the controls: the
// cells of a row or column, the grid of the pictures of kinds 4 and 5, the
// word-label columns of kinds 1-3, the random order of the word labels and
// the picture the pointer moves on to.
#include "lindro/dictation/Kuvaskaalaus.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace lindro::mKuvasana {

// n cells across (Suunta other than 1, squared when Neliöt is -1) or down.
void Jaa_ruudukko(std::vector<KuvaSuorakulmio>& Solut, std::int16_t n, std::int32_t Leveys, std::int32_t Korkeus,
                  std::int32_t Väli, std::int32_t Suunta, std::int16_t Neliöt);

struct Ruudukko {
  int Sarakkeet = 0, Rivit = 0;
  bool operator==(const Ruudukko&) const = default;
};
// The near-square grid of P pictures.
Ruudukko Kuvaruudukko(int P);

struct Sanapalstat {
  int Palstat = 1;
  std::int32_t Leveys = 0;
  int Rivit = 0;
  std::int32_t Rivin_korkeus = 0;
  bool operator==(const Sanapalstat&) const = default;
};
// Columns and rows for n word labels (and the spare one) in the free area.
Sanapalstat Sanojen_palstat(int n, std::int32_t leveys, std::int32_t korkeus);

// n + 1 distinct numbers 0..n in random order: display position -> label.
std::vector<std::int16_t> Arvo_sanajärjestys(int n);

// Kinds 1-3: the pictures round the free area; fills Kuvapaikat, Sana_alue
// and Kuvan_leveys, and returns the rectangles 0..n-1.
std::vector<KuvaSuorakulmio> Asettele_kuvat(std::int32_t leveys, std::int32_t korkeus);

// The first picture from Kohdekuva on whose word is still open (at most
// the table's size + 2 steps, wrapping to 0); Kohdekuva is set to it.
int Seuraava_kohdekuva();

}  // namespace lindro::mKuvasana

namespace lindro::mKuvasana {

// A word label's place in kinds 1-3; Paikka is its display position (the
// label's Tag).
struct Sanan_paikka {
  int Sana = 0;  // label index
  int Paikka = 0;
  KuvaSuorakulmio Alue;
  bool operator==(const Sanan_paikka&) const = default;
};
struct Sanojen_asettelu {
  Sanapalstat Palstat;
  float Fonttikoko = 0;  // 0 when no size from 30 down to 8 fits
  std::int32_t Korkeus = 0;
  std::vector<Sanan_paikka> Paikat;  // only the visible, open labels
  std::vector<std::int32_t> Erotinviivat;  // x of the visible separator lines
};
struct Sanamitat {
  // Label width and height of a text at a font size.
  std::function<std::int32_t(const QString&, float)> Leveys, Korkeus;
  // The label is visible and not yet green.
  std::function<bool(int sana)> Avoin;
  // Kinds 1 and 2 shrink a label to its text: the text it shows (unset:
  // the item's word).
  bool Kutista = true;
  std::function<QString(int sana)> Teksti;
};
// Places the labels of Sanajärjestys in the free area Sana_alue, row by
// row, with the font that fits Levein_sana + " " + Leveimmän_liite and
// Korkein_sana.
Sanojen_asettelu Asettele_sanat(const Sanamitat& mitat);

// Kinds 4 and 5: picture grid in the left two thirds (the whole width
// without word-only items) and the word-only items in a column at the
// right; rectangles by position 0..P+Q-1.
struct Sovellus45 {
  Ruudukko Ruudut;
  std::vector<KuvaSuorakulmio> Kuvat;  // positions 0..P-1 in the grid, P.. in the column
};
Sovellus45 Asettele_sovellus45(std::int32_t leveys, std::int32_t korkeus, int P, int Q);

}  // namespace lindro::mKuvasana
