#pragma once
// The dictation exercise's items and the rows of one run: the items of the
// loaded exercise in random order, and from them at most 18 words or 9
// sentences, one answer field each. Rebuilt by every load.
#include "engine/dictation/Sanelun_tarkistus.h"
#include "engine/scoring/Harjoitustiedostot.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

struct SanelukohtaTietue {
  Tietuetaulukko<TekstipariTietue> Aiheet;  // (topic code, sub-code)
  std::int16_t Joukko = 0;       // 0 practice item, 1 left out of the practice set
  std::int16_t Kuvanumero = 0;   // in the word-picture package; 0 or less: none
  QString Teksti;                // the model answer
  QString Suomennos;
  std::int16_t Ääninumero = 0;   // 0: no clip
  QString Vihje;
  Vaihtoehtolista Vaihtoehdot;   // 1..m: the other accepted answers
};

struct SaneluRiviTietue {
  std::int16_t Kohta = 0;  // the item in Sanelukohdat; its score slot
  QString Teksti;          // trimmed
  QString Suomennos;       // trimmed
  QString Vihje;           // trimmed
  std::int16_t Kuvanumero = 0;
  std::int16_t Ääninumero = 0;
};

namespace mSanelu {

// Items 1..n; element 0 is an empty record.
inline std::vector<SanelukohtaTietue> Sanelukohdat(1);
// Row i is answer field i.
inline std::vector<SaneluRiviTietue> Sanelurivit(1);
inline std::int16_t Rivimäärä = 0;
// 1 word dictation, 2 sentence dictation.
inline std::int16_t Sanelutapa = 0;
inline Tietuetaulukko<TekstipariTietue> Harjoituksen_aiheet;
inline QString Harjoituksen_aihe;
inline std::int16_t Harjoitusnumero = 0;

constexpr int Sanoja_enintään = 18;
constexpr int Lauseita_enintään = 9;

void Alusta_sanelu();
// Builds the items and rows of mHarjoitukset::Ladattu_harjoitus: False when
// it is no dictation (the rows then stay as they were). `Testijoukko` takes
// the items that the practice set leaves out. The window then measures the
// rows (Levein_teksti) and rebuilds its status line.
bool Lataa_sanelu(std::int16_t harjoitusnumero, bool Testijoukko);
void Sekoita_kohdat();
// The row text that measures widest (the first of equal widths), as the
// answer fields are sized from it; widths in whole twips.
QString Levein_teksti(const std::function<std::int32_t(const QString&)>& leveys);
// The item of row i, or nullptr.
const SanelukohtaTietue* Rivin_kohta(int i);
// The titles of the run's score slots by slot number: a row's answers are
// scored in the slot of its item (its Kohta), which bears the item's first
// topic, or the exercise's; element 0 and slots of no row are empty.
QStringList Pistepaikkojen_otsikot();
// Names the score slots there are with those titles; the loader calls it
// once the rows are chosen, since the slots were titled in file order
// before the items were shuffled.
void Nimeä_pistepaikat();

inline void Nollaa() {
  Alusta_sanelu();
  Sanelurivit.assign(1, SaneluRiviTietue{});
  Rivimäärä = 0;
  Sanelutapa = 0;
  Harjoitusnumero = 0;
}

}  // namespace mSanelu
