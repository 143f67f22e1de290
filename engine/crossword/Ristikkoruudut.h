#pragma once
// The display words and cells of a crossword grid, as the workbook's
// crossword and the vocabulary program's big crossword both keep them, and
// the word jump they share. (The vocabulary program's Sanaindeksi is
// Lähdeindeksi here, its Suunta, 0 across and 1 down, is Pysty, and its
// Kirjain is Näkyvä.)
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// One word of the display.
struct RistikkosanaTietue {
  std::int16_t Lähdeindeksi = 0;  // Sanaluettelo entry
  QString Sana;                   // upper case; empty ends the table
  QString Vihje;
  std::int16_t Kuvanumero = 0;
  std::int16_t Äänenumero = 0;
  std::int16_t Rivi = 0;    // 1-based
  std::int16_t Sarake = 0;  // 1-based
  std::int16_t Pysty = 0;   // 1 down, 0 across
};

// One cell of the display grid. Väri is also the cell's state: typed,
// wrong, or right and locked.
struct RuutuTietue {
  QString Ratkaisu;  // upper case; empty = no letter here
  QString Näkyvä;
  std::int16_t Vaakasana = 1000;  // index in Ristikkosanat, 1000 = none
  std::int16_t Pystysana = 1000;
  std::int32_t Väri = 0;
  std::int16_t Vaakapistepaikka = 0;  // 0 = no slot
  std::int16_t Pystypistepaikka = 0;
  bool Annettu = false;  // shown from the start, no slot
};

// The letter colours, which are also the cells' states.
namespace Ristikkovärit {
constexpr std::int32_t Kirjoitus = 0x800000, Oikein = 0x008000, Väärin = 0x0000C0;
}

constexpr std::int16_t Ei_sanaa = 1000;
// Entries 0..100; the first empty Sana ends the words.
constexpr int Ristikkosanoja = 101;
using Ristikkosanataulu = std::array<RistikkosanaTietue, Ristikkosanoja>;
// The cell at (column, row), or nothing outside the grid.
using Ruudun_haku = std::function<const RuutuTietue*(int, int)>;

// The cells of a word in order, those inside the grid.
std::vector<std::pair<int, int>> Sanan_ruudut(const RistikkosanaTietue& sana, int sarakkeita, int rivejä);
// The 1-based place of the word's first cell that is not right; 0 when all are.
int Ensimmäinen_avoin_kohta(const RistikkosanaTietue& sana, const Ruudun_haku& ruutu, int sarakkeita, int rivejä);

struct Sanahyppy {
  std::int16_t Sana = 0;
  int Sarake = 0;
  int Rivi = 0;
  std::int16_t Suunta = 0;  // 1 across, 0 down
};
// From word w to the next word (suunta 1; after the last comes word 0) or
// the previous one (before word 0 the last), a cursor off every word
// starting before word 0. The cursor goes onto the word's first cell, and
// past its right cells when it still has cells empty, emptied or wrong.
// Nothing when the table holds no word.
std::optional<Sanahyppy> Hyppää_sanaan(const Ristikkosanataulu& sanat, std::int16_t w, std::int16_t suunta,
                                        const Ruudun_haku& ruutu, int sarakkeita, int rivejä);
