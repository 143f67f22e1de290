#pragma once
// The six items of a choice exercise, drawn from the pupil's word selection
// by the window's mode: 1 the foreign word for a Finnish word (built letter
// by letter), 2 the word that fills the gap of a foreign sentence, 3 the
// picture of a heard word. Entry 0 of an item is its own word; the other
// entries hold the option words.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Lindro's comprehension questions are a KysymysTietue of their own: the
// namespace keeps the two records apart in an executable that links both
// programs' code (the concurrency cases); the name stays as it is here.
namespace Monivalintatehtävä {
struct KysymysTietue {
  std::array<QString, 7> Suomeksi;
  // 0 the question; 1 the right answer (modes 1 and 2); then the wrong
  // options. In mode 3 text 0 is also the right option.
  std::array<QString, 7> Tekstit;
  std::array<std::int16_t, 7> Kuvat{};
  std::array<std::int16_t, 7> Äänet{};
  std::array<std::int16_t, 7> Sanat{};
  std::array<std::int16_t, 7> Lauseäänet{};  // only entry 0: the item's own sound
};
}  // namespace Monivalintatehtävä
using Monivalintatehtävä::KysymysTietue;

namespace Monivalintatehtävä {

constexpr int Kysymysmäärä = 6;
inline std::vector<KysymysTietue> Kysymykset(1);

// The entries A..B of the wrong options by the highest level chosen.
struct Vaihtoehtoväli {
  int A = 2, B = 3;
};
Vaihtoehtoväli Vaihtoehtojen_väli(std::int16_t tila);

// Fills Kysymykset (and the exercise's word set). The word pick is tried
// at most so many times for one word: a selection without enough fitting
// words gives false, and the window tells the pupil.
bool Valitse_kysymykset(std::int16_t tila, std::int16_t tyyppi);

// The gap sentence of mode 2 for the word: the question text, the target
// (the right answer) and whether the target lost a leading excluded word.
struct Aukkolause {
  QString Kysymys;
  QString Kohde;
  std::int16_t Merkkejä = 0;  // "*" marks in the sentence
  bool Karsittu = false;
};
Aukkolause Muodosta_aukkolause(std::int16_t sana);

// The fourth mode: a marked-up reading text whose question n is the mark
// "(n)" in it, answered by picking the word that belongs there. No tile of
// the menu opens it; a caller sets Odottava_teksti before the window's
// modal show, and the load takes it (and clears it).
struct Tekstitehtävä {
  QString Teksti;
  QString Värinimi;  // the page colour, one of the mark-up's colour names
  std::vector<std::int16_t> Vastaukset;  // the answer word of each question
};
inline std::optional<Tekstitehtävä> Odottava_teksti;

// The reading text made of the words' example sentences: each target
// becomes the mark of its question, a line break between sentences, a
// blank line after every third.
Tekstitehtävä Tekstitehtävä_lauseista(const std::vector<std::int16_t>& sanat);

// The items of a text exercise: text 1 of question n is its answer word,
// the wrong options are pictured words of other pictures (2..3 at level
// 1, 2..4 above: the column holds two rows of two). Question texts stay
// empty: the question is the mark in the text.
bool Valitse_tekstikysymykset(const std::vector<std::int16_t>& vastaukset);

void Nollaa();

}  // namespace Monivalintatehtävä
