#pragma once
// The text functions with which the exercise windows turn a word into what
// they show. Positions are 16-bit, so the texts are at most 32767
// characters (words and sentences are at most 120).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace MODULE1 {

// The trimmed foreign word; with Taivutus on and an inflected form, ", "
// and the form after it.
QString Muodosta_sanateksti(std::int16_t sana);
// Without its "*" marks (merkityt false) or only the marked parts joined
// by "..." (true); an odd number of "*" gives the empty text.
QString Käsittele_tähtimerkit(const QString& teksti, std::int16_t merkityt);
QString Poista_merkki(const QString& teksti, const QString& merkki);
// Without a leading word that is a whole line of the exclusion list, cut
// to `pituus` characters.
QString Poista_alkusana(const QString& teksti, std::int16_t pituus);
// The same with the given list (lines between CR LF pairs, as the loaded
// Poikkeuslista holds them), for orders built before the program runs.
QString Poista_alkusana(const QString& teksti, std::int16_t pituus, const QString& poikkeuslista);
// The parts between separators (";" for an empty one) into `osat` from
// index 0; one empty part for a blank text; at most 10001 parts. A
// separator of two characters leaves its second character at the start of
// the next part.
void Jaa_osiin(const QString& teksti, QStringList& osat, const QString& erotin);
// Occurrences of `etsittävä`, overlapping ones included.
std::int16_t Etsi_esiintymät(const QString& teksti, const QString& etsittävä);

}  // namespace MODULE1

namespace YLEISET {

// The next smaller font size: by 4 above 30, by 2 from 21 to 30, else by 1.
std::int16_t Pienennä_fonttikokoa(std::int16_t koko);

}  // namespace YLEISET
