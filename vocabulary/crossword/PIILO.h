#pragma once
// The play side of the vocabulary program's word search (types 5 and 6):
// the words in play, the 16 x 8 letter grid over the hidden topic picture
// and the check of a selection. The window FPS draws it and forwards the
// pupil's presses and keys.
#include "engine/crossword/Piilosanaruudukko.h"
#include "vocabulary/crossword/GEN_PS.h"
#include "vocabulary/crossword/Pulmanäkymä.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Sanapiilonäkymä;

namespace PIILO {

constexpr std::int32_t Piilon_taustaväri = 0xFFFF80, Piilon_ruutuväri = 0x80FFFF, Piilon_kirjainväri = 0x800000,
                       Piilon_alkuväri = 0xC0, Piilon_kohdistinväri = 0x8080FF, Piilon_vihjeväri = 0xC00000,
                       Piilon_vihjetaustaväri = 0xFFFF80, Piilon_löytöväri = 0x8000;

// 1 word clues, 2 picture clues (Harjoitustila.Muoto).
inline std::int16_t Muoto = 1;
// Entries 0..15; the first empty Sana ends the words; word k's bit is 2^k.
inline std::array<GEN_PS::PiilosanaTietue, 16> Piilosanat{};
inline Piilosanaruudukko Piiloruudukko{GEN_PS::Leveys, GEN_PS::Korkeus};
inline std::vector<bool> Löydetyt_sanat(16, false);
inline std::int16_t Etsittävien_määrä = 0;
inline std::int16_t Löydettyjen_määrä = 0;
inline std::int16_t Valinnan_alku = -1;  // x * 100 + y, -1 = no selection
inline std::int16_t Valinnan_loppu = -1;
inline std::int16_t Nykyinen_piilosana = 1;  // the word the help card shows

// Runs the generator for type 5 or 6 and takes its words into play (at most
// 8 with picture clues; none with a picture falls back to word clues), and
// sets the current word set.
void Muodosta_piilosanat(std::int16_t tyyppi, const std::function<void(double)>& edistyminen = {});
// The letter grid and the counters of a fresh run.
void Muodosta_ruudukko();
// One step in a direction; a code outside 1..8 leaves the cell.
void Siirrä_suuntaan(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta);
// Judges the selection from Valinnan_alku to Valinnan_loppu (two different
// cells, neither revealed), the cursor left on the last one.
void Tarkista_valinta(Sanapiilonäkymä& näkymä);

void Nollaa();

}  // namespace PIILO

// What the word search's check asks of its window. At the last find
// Pulma_ratkaistu also ends Tehtävä_kesken.
class Sanapiilonäkymä : public Pulmanäkymä {
public:
  // The cell in the grid fill with its letter (nothing when revealed), and
  // the cursor cell in the cursor fill.
  virtual void Palauta_ruutu(int sarake, int rivi) = 0;
  virtual void Korosta_kohdistin() = 0;
  // The picture pieces of every revealed cell, or of all (the whole picture).
  virtual void Näytä_paljastetut() = 0;
  virtual void Paljasta_kuva() = 0;
  // The found word's sentences in the sentence bar; its item becomes current.
  virtual void Näytä_lauseet(const QString& kotilause, const QString& vieraslause, std::int16_t kohta) = 0;
  // The found word's clue turns to the found colour; with word clues it
  // gets `lisäys` after its text, with picture clues it shows under the
  // picture.
  virtual void Merkitse_löydetyksi(int sana, const QString& lisäys) = 0;
};
