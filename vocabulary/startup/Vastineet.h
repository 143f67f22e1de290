#pragma once
// Typed answers: the answer-variant groups ("diff" + target language +
// ".qor": word groups, a "::" line, sentence groups; forms separated by
// ";"), the letter-by-letter marking of a wrong answer, and the crossword
// pattern that stars the letters in which a word's variants differ.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace DISKFILE {

// One group a line, each bracketed so that every form stands between two
// ";"; the first entry empty means there is no list.
inline QStringList Vastineryhmät{QString()};
// The first sentence group (the number of word groups); 0 without "::".
inline std::int16_t Vastineraja = 0;

// True (-1) when one group holds both: word groups for mode 1, sentence
// groups otherwise (then answer and model come back trimmed and without
// commas).
std::int16_t Tarkista_vastinesanat(QString& vastaus, QString& malli, std::int16_t tila);

}  // namespace DISKFILE

namespace MODULE1 {

// The word group the crossword generators share: built by them from words
// of one length, or found here; empty for none.
inline QString Ristikon_vastineryhmä;

// The word with "*" at the letters where its variants of the same length
// differ; empty without such a variant.
QString Merkitse_vaihtelevat_kirjaimet(const QString& sana);

}  // namespace MODULE1

namespace GENERAL {

// Marks of the last answer compared, one per letter (&H00BBGGRR).
namespace merkki {
constexpr std::int32_t Oikein = 0x8000, Siirtynyt = 0xC0C0, Väärin = 0xC0;
}
inline std::vector<std::int32_t> Kirjainmerkit;
// The last answer with every letter not right in its place as "_".
inline QString Merkitty_vastaus;

// Marks the answer against the model and returns the score (100 a right
// letter, 50 a displaced run's letter, -10 a wrong one): mode 1 the first
// method, other modes the better of two (a tie to the second).
std::int16_t Vertaa_kirjaimittain(const QString& malli, const QString& vastaus, std::int16_t tila);

}  // namespace GENERAL

namespace Startti {

// The answer-variant file of the data folder; a missing or unreadable file
// ends the program.
void Lue_vastinesanat();

}  // namespace Startti
