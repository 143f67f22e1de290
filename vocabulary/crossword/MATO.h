#pragma once
// The play side of the worm crossword (type 9): the key word down its
// column and a row word through each key letter, the grid with the letters
// given from the start, the key column as typed and the check on Enter. The
// window FMR lays the puzzle out, draws it and forwards keys and pointer.
#include "vocabulary/crossword/Pulmanäkymä.h"

#include <QString>
#include <array>
#include <cstdint>
#include <utility>

class Matonäkymä;

namespace MATO {

struct MatoristikkosanaTietue {
  std::int16_t Sanaindeksi = 0;
  QString Sana;  // upper case; empty ends the list
  QString Vihje;
  std::int16_t Kuvanumero = 0;
  std::int16_t Äänenumero = 0;
  std::int16_t Vihje_oikealla = 0;  // set by the layout
  std::int16_t Rivi = 0;
  std::int16_t Sarake = 0;
  std::int16_t Avainsana = 0;  // 1 for the key word
};

// Väri is the cell's state: typed, right and locked, or wrong.
struct MatoruutuTietue {
  QString Ratkaisu;  // empty = no letter cell
  QString Kirjain;   // empty = nothing typed, " " = emptied
  std::int16_t Sananumero = 0;
  std::int32_t Väri = 0;
  std::int32_t Pohjaväri = 0;
};

constexpr std::int32_t Madon_taustaväri = 0xFFFF80, Madon_ruutuväri = 0x80FFFF, Madon_avainväri = 0xC0FFC0,
                       Madon_kohdistinväri = 0x8080FF, Madon_kirjainväri = 0x800000, Madon_oikea_väri = 0x008000,
                       Madon_väärä_väri = 0x0000FF, Madon_vihjeväri = 0x0000FF;
constexpr int Ruutuja = 26;  // columns and rows 0..25

inline std::array<MatoristikkosanaTietue, 26> Matoristikon_sanat{};
inline std::array<std::array<MatoruutuTietue, Ruutuja>, Ruutuja> Matoruudukko{};
// Entries with the key word: the generator's rows + 1 (1 when it failed).
inline std::int16_t Matorivien_määrä = 0;
inline std::int16_t Avainsanan_numero = 0;
inline QString Avainsana_kirjoitettuna;
inline std::int16_t Pystytila = 0;  // 1 while typing down the key column
inline std::int16_t Viimeinen_rivi = 0;
inline std::int16_t Täytettävät_ruudut = 0;
inline std::int16_t Ratkaistut_ruudut = 0;
inline std::int16_t Oikeita_tarkistuksessa = 0;

// The word table from GEN_MR's result; the current word set and the
// word-status flags sized to it.
void Muodosta_sanat();
// The grid (only when Matorivien_määrä is 3 or more), the cursor on row 1.
void Muodosta_ruudukko();
// The key column as typed: "_" for an empty cell.
void Kokoa_avainsana();
// The sentences of the cursor's word (the key word while Pystytila is 1).
std::pair<QString, QString> Kohdistimen_lauseet();
// The check on Enter.
void Tarkista_ruudut(Matonäkymä& näkymä);

void Nollaa();

}  // namespace MATO

class Matonäkymä : public Pulmanäkymä {
public:
  // A cell in its Pohjaväri with its letter in its Väri (a letter cell).
  virtual void Piirrä_ruutu(int sarake, int rivi) = 0;
  // The cursor cell in the cursor fill with the current word's sentences,
  // or a cell the cursor left drawn back.
  virtual void Piirrä_kohdistin() = 0;
  virtual void Poista_kohdistin(int sarake, int rivi) = 0;
};
