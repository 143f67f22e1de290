#pragma once
// The sentence tools of Sorvanta3's dictation: the quote-mark clean-up, the
// alternative sentences of the answer-variant list, and the alignment of a
// typed sentence with a model, word by word and letter by letter, with its
// score. The space clean-up and the pass of identical words are the
// engine's (mLausetarkastus); the letter pass, the marks and the score are
// this program's own.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Sanelun_lauseet {

// Every acute accent and back-quote made an apostrophe.
QString Korjaa_hipsut(const QString& lause);

// The model first, then the fields of the first sentence line of the
// answer-variant list that holds the model (as stored, not trimmed); the
// model alone when no line holds it. At most 100 fields are taken.
QStringList Tarkista_synonyymilauseet(const QString& malli);

// One answer word as the marking shows it: its text (with a "*" after it
// when it is shorter than its model word) and one mark a character, "V"
// right, "K" a model word in another place, "P" wrong.
struct Lausesana {
  QString Teksti;
  QString Merkit;
};
struct Lausekohdistus {
  std::vector<Lausesana> Sanat;  // from the first answer word
  int Puuttuvia = 0;             // model words beyond the answer's count
  QString Vastaus;               // the answer's words joined by single spaces
};
// The alignment: for the score the punctuation is taken out of both
// sentences first; for the display it stays, and words are compared
// without it.
Lausekohdistus Kohdista(const QString& malli, const QString& vastaus, bool pisteitä_varten);

// The sum of the word scores: +100 a "V", +50 a "K", -20 a "P" and another
// -20 a "*", over the length of the word's text, rounded (a right word 100).
// Missing words cost nothing.
std::int16_t Pisteytä_Lauseet(const QString& malli, const QString& vastaus);

}  // namespace Sanelun_lauseet
