#pragma once
// The tables of Lindro's listening exercises built from the loaded
// exercise: the word pairs of "Kumman kuulet" (and, with the words as
// stored, of the speed game) and the questions of the comprehension
// exercise; and the answer counts of a which-one run.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct SanapariTietue {
  std::int16_t Laji = 1;
  QString Lisäteksti;
  QString Sana1;  // heard: the right answer
  QString Numero1;
  std::int16_t Ääni1 = 0;
  QString Suomennos1;
  QString Sana2;
  QString Numero2;
  std::int16_t Ääni2 = 0;
  QString Suomennos2;
  bool operator==(const SanapariTietue&) const = default;
};

struct KysymysTietue {
  QString Kysymys;
  QStringList Vaihtoehdot;  // 0 is the right answer
  std::vector<std::int16_t> Vaihtoehtonumerot;
  QString Lisäteksti;
  std::int16_t Tila = 0;  // -1 solved
  bool operator==(const KysymysTietue&) const = default;
};

namespace mKummankuulet {

// Pairs 1..n; element 0 always there and empty.
inline std::vector<SanapariTietue> Sanaparit{1};
inline std::vector<SanapariTietue> Pelin_sanaparit{1};
// Questions from 0.
inline std::vector<KysymysTietue> Kysymykset;
inline std::int16_t Oikeita = 0;
inline std::int16_t Vääriä = 0;

// The two arguments are not used (callers pass the exercise number and 0).
// The which-one table turns a word marked "(rr)" or "(sr)" into the name of
// the Swedish variant heard.
bool Muodosta_sanaparit(std::int16_t& harjoitus, std::int16_t& lisä);
bool Muodosta_pelin_sanaparit(std::int16_t& harjoitus, std::int16_t& lisä);
// False, with no question, when the items break the rules: an item without
// its first row, a first item that opens no question, a choice number that
// is not a number.
bool Muodosta_kysymykset(std::int16_t& harjoitus, std::int16_t& lisä);

inline int Pareja() { return static_cast<int>(Sanaparit.size()) - 1; }

void Nollaa();

}  // namespace mKummankuulet
