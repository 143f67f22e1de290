#pragma once
// The play side of the big crossword (types 7 and 8): the words in play and
// the display grid built from the generator's layout, the letters given from
// the start, the cursor's word jumps and the check of typed letters. The
// window FIR draws this model and forwards its keys and pointer.
#include "engine/crossword/Ristikkoruudut.h"
#include "vocabulary/crossword/Pulmanäkymä.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Isoristikkonäkymä;

namespace ISO {

// The words and cells are the engine's crossword records: a word's
// Sanaindeksi is its Lähdeindeksi, its direction (0 across, 1 down) Pysty,
// and a cell's letter shown (Kirjain) is Näkyvä.

constexpr std::int32_t Ristikon_taustaväri = 0xFFFF80, Ristikon_ruutuväri = 0x80FFFF, Nykyisen_sanan_väri = 0xC0FFC0,
                       Ristikon_kohdistinväri = 0x8080FF, Ristikon_kirjainväri = Ristikkovärit::Kirjoitus,
                       Ristikon_oikea_väri = Ristikkovärit::Oikein, Ristikon_väärä_väri = Ristikkovärit::Väärin;
constexpr int Sarakkeita = 27, Rivejä = 14;

inline Ristikkosanataulu Ristikkosanat{};
inline std::array<std::array<RuutuTietue, Rivejä>, Sarakkeita> Ristikkoruudukko{};
inline std::int16_t Kirjoitussuunta = 0;  // 1 across, 0 down
inline std::int16_t Nykyinen_sana = 0;
inline std::int16_t Kirjaimia_yhteensä = 0;
inline std::int16_t Oikeita_kirjaimia = 0;
inline bool Piirrä_heti = true;
inline std::int16_t Vaakakuva = 0;
inline std::int16_t Pystykuva = 0;
inline std::int16_t Ristikon_vasen = 0;
inline std::int16_t Ristikon_ylä = 100;

// Ristikkosanat from GEN_IR's layout, the leftmost word in column 1; the
// current word set and the word-status flags sized to it.
void Rakenna_sanalista();
// The grid for exercise type 7 or 8: letters, counters, the letters other
// spellings make the pupil unable to tell (given from the start).
void Rakenna_ruudukko(std::int16_t tyyppi);
// The font (Pulmatila::Fonttikoko, Tekstin_korkeus, Ruudun_koko) and the
// left margin for the room of Pohja (twips): the clue label's left and top,
// the clue picture's top and Pohja's width.
void Sovita_ruudukko(int vihjeen_vasen, int vihjeen_ylä, int vihjekuvan_ylä, int pohjan_leveys);

// The word through the cursor cell in the typing direction, or Ei_sanaa.
std::int16_t Kohdistimen_sana();
std::vector<std::pair<int, int>> Sanan_ruudut(std::int16_t sana);

// What the current word shows; Nykyinen_sana and the picture numbers follow.
struct Nykyinen_sana_tiedot {
  std::int16_t Edellinen = 0;  // drawn back in the cell fill
  std::optional<std::int16_t> Sana;
  QString Vihje;  // " " + clue, or empty
  QString Kotilause;
  QString Vieraslause;
  std::int16_t Kuvanumero = 0;
  bool Tyhjennä_kuva = false;  // the cursor cell has no word at all
};
Nykyinen_sana_tiedot Näytä_nykyinen_sana();
// 1 the next word, any other value the previous one.
void Siirry_sanaan(std::int16_t suunta, Isoristikkonäkymä& näkymä);
// The check on Enter.
void Tarkista_ristikko(Isoristikkonäkymä& näkymä);

void Nollaa();

}  // namespace ISO

// What the big crossword's model asks of its window.
class Isoristikkonäkymä : public Pulmanäkymä {
public:
  // The previous current word drawn back, the new one highlighted with its
  // clue, sentences and picture (ISO::Näytä_nykyinen_sana says which).
  virtual void Näytä_nykyinen_sana() = 0;
  virtual void Piirrä_kohdistin() = 0;
  virtual void Poista_kohdistin() = 0;
  // The cell's box in the fill and its letter in its Väri; with `aksentit`
  // an accented capital a point smaller and lower (the drawing of the grid,
  // the cursor and the current word), without it at the normal size and
  // height (the check and the typed letter).
  virtual void Piirrä_ruutu(int sarake, int rivi, std::int32_t täyttöväri, bool aksentit) = 0;
};
