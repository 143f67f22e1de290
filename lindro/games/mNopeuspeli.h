#pragma once
// Lindro's speed game without its window: five tiles light one after
// another at a rising speed and the pupil presses them in the same order;
// between turns a continuation attempt asks Finnish words in Swedish; the
// ten best scores of the run. The window draws the tiles and calls these
// rules from its timer, mouse and keys.
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct EnnätysTietue {
  std::int16_t Pisteet = 0;
  QString Päivä;  // "dd.mm.yyyy"
  bool operator==(const EnnätysTietue&) const = default;
};

// One word the continuation attempt may ask.
struct PelisanaTietue {
  QString Suomeksi;
  QString Ruotsiksi;
  std::int16_t Ääni = 0;
  bool operator==(const PelisanaTietue&) const = default;
};

namespace mNopeuspeli {

constexpr int Pallukoita = 5;
constexpr int Sijainteja = 311;  // 0..310
constexpr int Jäljessä_enintään = 20;
constexpr int Syttymisiä_enintään = 300;
constexpr int Kierroksia = 10;  // attempts; the 11th end of a turn ends the game

// The ten best of the run, positions 1..10, the best first; shared by every
// pupil of the run and never stored.
inline std::array<EnnätysTietue, 11> Nopeuspelin_parhaat{};

// Puts the score with the day at the first position whose points are below
// it, pushing the rest down; false when it does not rank (a tie goes below).
bool Lisää_ennätys(std::int16_t pisteet, const QDate& päivä);
// "Pisteet:  12   (17.12.2026)".
QString Ennätysrivi(const EnnätysTietue& e);

// The exercise the attempts take their words from: the first or the
// eleventh of the section, by the draw x in [0, 1).
std::int16_t Harjoituksen_numero(std::int16_t luokka, std::int16_t jakso, float x);
// The word list of the loaded exercise: its items in pairs (1 and 2, 3 and
// 4, ...; an odd last item is left out), each item's translation, first
// word and clip number.
std::vector<PelisanaTietue> Pelin_sanalista();
// Up to n words with distinct, non-empty Finnish texts drawn from the list;
// fewer when the list has fewer such words.
std::vector<PelisanaTietue> Arvo_sanat(const std::vector<PelisanaTietue>& lista, int n);
// Right when the trimmed answer equals the word exactly.
bool Oikea_vastaus(const QString& odotettu, const QString& vastaus);

// The state of the game: turns, the lit and pressed tiles, the score.
class Peli {
public:
  Peli() { Alusta_kierros(); }

  std::array<std::int16_t, Sijainteja> Syttyneet{};
  std::array<std::int16_t, Sijainteja> Painetut{};
  std::int16_t Syttyneiden_määrä = 0;
  std::int16_t Oikeiden_määrä = 0;
  std::int16_t Seuraava_pallukka = 0;
  std::int16_t Palava_pallukka = 0;
  std::int16_t Pistesumma = 0;
  std::int16_t Viive = 1000;
  float Viive_tarkka = 1000;
  bool Peli_käynnissä = false;
  std::int16_t Sanamäärä = 1;

  void Alusta_kierros();
  // The next tile, never the one lit now.
  void Valitse_seuraava();
  // The turn ends: 20 behind, or 300 lit.
  bool Kierros_täynnä() const;
  // The tile lights: recorded at the next position.
  void Sytytä(std::int16_t pallukka);
  // The interval after a tile has lit.
  void Päivitä_viive();
  // A press checked against the tile lit at the position; a right press
  // scores a point. False on a wrong one (the turn ends).
  bool Paina(std::int16_t pallukka);
  void Lisää_pisteet(std::int16_t pisteet);
  // After a turn: true when the game is over (a wrong word, or the last
  // attempt done).
  bool Peli_päättyy(bool väärä_sana) const { return väärä_sana || Sanamäärä > Kierroksia; }
};

}  // namespace mNopeuspeli
