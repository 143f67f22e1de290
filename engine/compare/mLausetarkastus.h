#pragma once
// Marking a typed answer against its model: letter by letter for one word,
// word by word for a sentence. Every comparison is exact and case-sensitive;
// callers remove punctuation first (Karsi_välimerkit). The comparison gives
// no verdict: callers compare the score with the model's score against
// itself, or look for "K", "P" and "*" in the outputs.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace mLausetarkastus {

// Letter colours, 0xBBGGRR.
constexpr std::int32_t Vihreä = 0x8000;     // right and in place
constexpr std::int32_t Keltainen = 0xC0C0;  // right, at another place
constexpr std::int32_t Punainen = 0xC0;     // wrong

// Answer marks, one per character of an aligned answer.
constexpr QChar Merkki_oikein = u'V';
constexpr QChar Merkki_lähes = u'K';
constexpr QChar Merkki_väärin = u'P';

// Left by the last letter comparison of two non-empty words: the typed
// word and one colour per character of it (entry p - 1 for letter p).
inline QString Verrattu_sana;
inline std::vector<std::int32_t> Kirjainvärit;

// Rates how close `vastaus` is to `malli` (green +100, yellow +50, red -10
// per typed letter) and colours its letters into Kirjainvärit. Mode 1 keeps
// letters in place, mode 2 pairs the longest common pieces first, any other
// mode takes the better of both (mode 2's colours on a tie). Mode 2 never
// rates below 0. An empty word on either side gives 0 and leaves the module
// state as it was.
std::int16_t Vertaa_sanoja(const QString& malli, const QString& vastaus, std::int32_t tila);

// Pairs the answer's words with the model's and returns the score (a fully
// right word 100). `merkit` and `kohdistettu` receive, row by row, the marks
// and the characters of the aligned answer, each row followed by a space;
// missing model words stand as "*", and a "*" marked wrong follows a word
// longer than its model word or one that is only its right beginning (one
// that lacks only the punctuation after it is whole), so that only a whole
// word counts full. `puuttuvia` receives how many words the answer lacks by
// count, max(0, model words - answer words). The score is held within the
// 16-bit range.
std::int16_t Vertaa_lauseita(const QString& malli, const QString& vastaus, QString& merkit, QString& kohdistettu,
                             std::int16_t& puuttuvia);
// The score alone, for self-scores and choosing the closest sentence.
std::int16_t Vertaa_lauseita(const QString& malli, const QString& vastaus);

// What every sentence comparison starts from: runs of spaces made one and
// leading spaces dropped (one trailing space stays).
QString Tiivistä_välit(const QString& teksti);
// The model's words from index 1 (index 0 unused), cut at each space of the
// model and one space more: not trimmed, so a model that ends with a space
// has an empty last word, and an empty model one empty word.
QStringList Mallin_sanat(const QString& tiivistetty);
// The pass of identical words: answer word r (from 1) takes model word r
// when that one is free and equal, else the first free model word equal
// to it. Entry r is the model word paired with answer word r, 0 for none
// (entry 0 unused); a pair in place has entry r equal to r.
std::vector<int> Paritse_samat_sanat(const QStringList& malli, const QStringList& vastaus);

// The text without ".", "!", "?", ",", ":" and ";" (spaces stay).
QString Karsi_välimerkit(const QString& teksti);
// The text without any occurrence of the character (a one-character text).
QString Poista_merkki(const QString& teksti, const QString& merkki);
// The text with `lisäys` put in after its n-th space (the positions counted
// in the trimmed text, n = 0 in front), so that space stands on both sides;
// with fewer than n spaces, after the text and one space.
QString Lisää_sanan_eteen(const QString& teksti, std::int16_t n, const QString& lisäys);
// Non-overlapping occurrences of `haettu` in the text up to and including
// its n-th space (spaces counted as in Lisää_sanan_eteen).
std::int16_t Laske_esiintymät(const QString& teksti, std::int16_t n, const QString& haettu);

inline void Nollaa() {
  Verrattu_sana.clear();
  Kirjainvärit.clear();
}

}  // namespace mLausetarkastus
