#pragma once
// The letter grid of the word searches (Lindro's and the vocabulary
// program's): each cell's letter and the words still to be found through
// it, the filler letters, and the check of a selection from a word's first
// letter to its last. What a find or a miss then does (score, hints, sound)
// is each program's own.
#include "engine/crossword/Piilosanan_sijoittelu.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

struct PiiloruutuTietue {
  QString Kirjain;               // upper case
  std::int32_t Sanat = 0;        // sum of 2^i of the words still to find; 0 = revealed
  std::int32_t Alkavat = 0;      // ... whose first letter lies here
  std::int32_t Päättyvät = 0;    // ... whose last letter lies here
};

// Sanat of a filler cell: more than any sum of word bits.
constexpr std::int32_t Täyteruutu = 1000000;
// Words are bits 0..15.
constexpr int Piilosanoja_enintään = 16;

class Piilosanaruudukko {
public:
  // Cells 0..leveys by 0..korkeus; the last column and row stay empty.
  Piilosanaruudukko(int leveys = 0, int korkeus = 0);

  int Leveys() const { return leveys; }
  int Korkeus() const { return korkeus; }
  bool Sisällä(int x, int y) const { return x >= 0 && x < leveys && y >= 0 && y < korkeus; }
  PiiloruutuTietue& Ruutu(int x, int y) { return ruudut[indeksi(x, y)]; }
  const PiiloruutuTietue& Ruutu(int x, int y) const { return ruudut[indeksi(x, y)]; }

  // Writes the words (word i's bit is 2^i), fills the empty cells with random
  // capitals A..Z that form no word's first two letters with a neighbour,
  // and marks the cells of no word as filler. The draws run in reading order.
  void Rakenna(const std::vector<Piilosanan_paikka>& sanat);

  enum class Tulos {
    Väärä,          // not a straight line, or no word
    Jo_löydetty,    // the word was found before; nothing changes
    Omalla_paikalla,
    Siirretty,      // found elsewhere, along no other word: the word moves there
    Päällekkäin,    // found along another word: taken off at its own place
  };
  struct Tarkistus {
    Tulos Laji = Tulos::Väärä;
    int Sana = -1;
  };
  // A selection between two cells coded x * 100 + y. On a find the word's
  // flag is set and its bits leave the grid; a moved word's place changes.
  Tarkistus Tarkista_valinta(std::int16_t alku, std::int16_t loppu, std::vector<Piilosanan_paikka>& sanat,
                            std::vector<bool>& löydetyt);

  // From (x, y) on in reading order, the first cell still showing a letter;
  // (x, y) when no cell does.
  std::pair<int, int> Seuraava_näkyvä(int x, int y) const;

private:
  std::size_t indeksi(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(leveys + 1) + static_cast<std::size_t>(x);
  }
  void Poista_sana(const Piilosanan_paikka& p, int i, bool täytteeksi);

  int leveys;
  int korkeus;
  std::vector<PiiloruutuTietue> ruudut;
};

// The box that tells why a find does not count where it was made (a word
// found again, or found along another word); nothing for other results.
void Kerro_valinnasta(Piilosanaruudukko::Tulos tulos);

// Decodes a cell code x * 100 + y.
inline std::pair<int, int> Piiloruudun_koordinaatit(std::int16_t koodi) { return {koodi / 100, koodi % 100}; }
