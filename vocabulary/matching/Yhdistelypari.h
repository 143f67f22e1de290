#pragma once
// One pair of the matching exercise: the first half of a word's target
// form goes onto a word label, and its example sentence shows one "_" in
// that half's place.
#include <QString>
#include <cstdint>

struct SanaTietue;

struct YhdistelysanaTietue {
  std::int16_t Sananumero = 0;
  QString Alkuosa;
  QString Aukkolause;
  std::int16_t Sanaääni = 0;
  std::int16_t Lauseääni = 0;
  std::int16_t Kuvanumero = 0;
};

namespace Yhdistelypari {

// The pair of word `sana`; false when its target is not in its sentence.
bool Muodosta(std::int16_t sana, const SanaTietue& s, YhdistelysanaTietue& pari);
// The word repeats an earlier pair: the same foreign word, or its first
// half equals an earlier word label.
bool Toistaa(const SanaTietue& s, const YhdistelysanaTietue& aiempi);

}  // namespace Yhdistelypari
