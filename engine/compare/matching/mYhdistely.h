#pragma once
// The matching exercise's items: each sentence of the loaded exercise with
// its gaps blanked out, the words that fill them and their clips. Rebuilt by
// every load; the matching window shows item k on sentence label k.
#include "engine/scoring/Harjoitustiedostot.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// One gap of an item.
struct AukkoriviTietue {
  QString Sana;        // fills the gap
  QString Teksti2;     // left empty by the loader
  QString Perusmuoto;  // base form: hover text, dictionary look-up
  QString Vihje;
  std::int16_t Sanan_ääni = 0;  // clip number; 0 or less: none
};

// One matching item. Topic lists keep the exercise record's bounds.
struct YhdistelykohtaTietue {
  Tietuetaulukko<TekstipariTietue> Kohdan_aiheet;
  std::int16_t Testilippu = 0;  // 1: left out in test mode
  std::int16_t Sarjalippu = 0;  // 1: left out of the practice set
  std::int16_t Kuvanumero = 0;
  QString Vastaus;       // what the item's word label shows and a match is compared with
  QString Aukkolause;    // shown while unsolved
  std::vector<AukkoriviTietue> Aukot;
  QString Kokonainen_lause;  // shown once solved
  QString Merkitty_lause;    // the gap markers "(1)", "(2)", ... in place of the words
  QString Suomennos;
  std::int16_t Lauseen_ääni = 0;  // clip number; 0 or less: none
  QString Vihje;
  std::int16_t Aukkojen_lkm = 0;
};

// A clip to queue and its last-flag (1 on the last clip of a call).
using Jonoleike = std::pair<std::int16_t, std::int32_t>;

namespace mYhdistely {

inline std::int16_t Harjoitusnumero = 0;
inline QString Aihe;
inline Tietuetaulukko<TekstipariTietue> Aiheet;
// Items 1..n; element 0 is an empty record.
inline std::vector<YhdistelykohtaTietue> Yhdistelykohdat(1);
// Item k of Yhdistelykohdat (from 1), or nullptr outside the table.
inline const YhdistelykohtaTietue* Yhdistelykohta(int k) {
  return k >= 1 && static_cast<std::size_t>(k) < Yhdistelykohdat.size() ? &Yhdistelykohdat[static_cast<std::size_t>(k)] : nullptr;
}
inline std::int16_t Kohtien_lkm = 0;
// Picture mode of the window (1 or 2: the label arrays carry pictures).
inline std::int32_t Kuvatila = 0;

void Alusta_yhdistely();
// Builds the items of mHarjoitukset::Ladattu_harjoitus: False, with empty
// tables, when it is no matching exercise. Mode 0 takes the practice set,
// any other the test set. Every score slot gets the share 100 / n; with no
// item left the slots stay as they are. The window then rebuilds its label
// arrays for Kohtien_lkm and its status line.
bool Lataa_yhdistely(std::int16_t harjoitusnumero, std::int16_t tila);
QString Muodosta_aukkolause(std::int16_t k);
QString Muodosta_vastaus(std::int16_t k);

// The clips Soita_sanat queues for item k and whether it reports success:
// `leike` when above 0, else the word rows' own clips up to the first row
// without one.
std::pair<std::vector<Jonoleike>, bool> Sanojen_leikkeet(std::int16_t k, std::int16_t leike);
// Stops all sound and queues those clips as word clips.
bool Soita_sanat(std::int16_t k, std::int16_t leike);
// The sentence clip: `leike` when above 0, else the item's; 0 when none.
std::int16_t Lauseen_leike(std::int16_t k, std::int16_t leike);
// Empties the queue and queues the sentence clip; it does not stop a clip
// that sounds already (callers do).
bool Soita_lause(std::int16_t k, std::int16_t leike);

// One trailing "?", "!", "." or "," removed, in the argument and the result.
QString Poista_loppuvälimerkki(QString& sana);
// A clip-number text as stored: its leading number, rounded half to even;
// 0 when it has none or it lies outside the 16-bit range.
std::int16_t Numero_tekstistä(const QString& teksti);

// The values of an exercise window's status line: the run's result, the
// pupil's best result of the exercise (both "0.0"), the right and wrong
// counts, the topic.
struct Tilarivin_arvot {
  QString Tulos, Paras_tulos, Oikein, Väärin, Aihe;
  bool operator==(const Tilarivin_arvot&) const = default;
};
Tilarivin_arvot Tilarivi(std::int16_t harjoitusnumero, std::int32_t oikein, std::int32_t väärin, const QString& aihe);

inline void Nollaa() {
  Harjoitusnumero = 0;
  Alusta_yhdistely();
  Kohtien_lkm = 0;
  Kuvatila = 0;
}

}  // namespace mYhdistely
