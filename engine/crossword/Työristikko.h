#pragma once
// One attempt of the crossword generators: the work grid, the placed words
// and their bounding box, the fit test and the crossing search. The
// workbook's generator (25 x 23) and the vocabulary program's big crossword
// (25 x 12) differ in their limits and in how they choose words, not here.
#include "engine/crossword/Sijoitettu_sana.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace mGEN_IR {

// Suunnat: a down word adds 1, an across word 2 (3 = a crossing).
struct TyöruutuTietue {
  QChar Merkki;  // null until a letter is written
  std::int16_t Suunnat = 0;
};

struct LaatikkoTietue {
  std::int16_t Vasen = 0;
  std::int16_t Ylin = 0;
  std::int16_t Leveys = 0;
  std::int16_t Korkeus = 0;
};

struct Sijoituspaikka {
  std::int16_t Sarake = 0;
  std::int16_t Rivi = 0;
  std::int16_t Suuntakoodi = 0;
};

// Columns 0..100, rows 0..80.
constexpr int Työsarakkeita = 101, Työrivejä = 81;
// The first word of every attempt runs down this column.
constexpr std::int16_t Ensimmäisen_sarake = 50;

class Työristikko {
public:
  Työristikko(std::int16_t suurin_leveys, std::int16_t suurin_korkeus);

  // A fresh attempt: an empty grid and only the blank entry 0.
  void Aloita();

  // Entry 0 blank, entries 1.. in the order placed.
  const std::vector<SijoitettuSanaTietue>& Sijoitetut() const { return sijoitetut; }
  std::int16_t Sijoitettuja() const { return static_cast<std::int16_t>(sijoitetut.size() - 1); }
  const LaatikkoTietue& Laatikko() const { return laatikko; }
  const TyöruutuTietue& Ruutu(int sarake, int rivi) const;

  // Lays `sana` (trimmed) down column 50 from row 40 - length \ 2 as entry 1.
  // The record's other fields come from the caller. No limit is tested.
  void Sijoita_ensimmäinen_sana(SijoitettuSanaTietue sana);
  // The first crossing that fits: the last placed word first, then every
  // placed word in order; letters compared exactly. Widens the box.
  std::optional<Sijoituspaikka> Etsi_risteys(const QString& sana);
  // The fit test; widens the box when it succeeds.
  bool Mahtuuko_sana(const QString& sana, std::int16_t suunta, std::int16_t sarake, std::int16_t rivi);
  // Appends the word at a place the crossing search found.
  void Lisää_sana(SijoitettuSanaTietue sana, const Sijoituspaikka& paikka);
  // Entries 1.. moved so that the box starts at column 1, row 1 (entry 0
  // blank).
  std::vector<SijoitettuSanaTietue> Alkuun_siirretyt() const;

private:
  TyöruutuTietue& ruutu(int sarake, int rivi);
  void kirjoita(const SijoitettuSanaTietue& sana);

  std::int16_t suurin_leveys;
  std::int16_t suurin_korkeus;
  std::vector<TyöruutuTietue> ruudukko;
  std::vector<SijoitettuSanaTietue> sijoitetut;
  LaatikkoTietue laatikko;
};

}  // namespace mGEN_IR
