#pragma once
// Lindro's course exercise files in the exercise folder: the book-series
// exercise file chosen by the "Kirjasarja" setting, the numbered exercise
// texts, and the background picture name of the running exercise. The
// general exercise file and the gap-fill record are read by the engine
// (mHarjoitukset::Lue_harjoitustiedosto, Lue_tht_tietue).
#include <QString>
#include <cstdint>

namespace mHarjoitukset {

// Tehtavat + "DT"/"FF"/"KL"/"KM" (by sarja 0/1/2/other) + nnn + ".EAT" of
// Nykyinen_harjoitus, else the "KM" file. True when one was read whole; the
// record then carries the menu's title and the exercise number and every
// item gets a score slot. A missing or damaged file changes nothing loaded.
bool Lue_kirjasarjan_harjoitus(std::int16_t sarja);
// The book-series field set deciphered in place over Ladattu_harjoitus.
void Pura_kirjasarjan_harjoitus();

// The file name of a book-series exercise (tests and the content tool).
QString Kirjasarjan_tiedostonimi(std::int16_t sarja, std::int16_t harjoitus);

}  // namespace mHarjoitukset

namespace mYleinen {
// Tehtavat + Kielitunnus + nnn + pääte deciphered into teksti; false (and
// teksti untouched) when the file is missing or unreadable.
bool Lue_harjoitusteksti(std::int16_t n, QString& teksti, const QString& pääte);
}  // namespace mYleinen

namespace mKuvaPaketti {
// The first background picture name stored for Nykyinen_harjoitus, or empty.
QString Hae_harjoituksen_kuvanimi();
}  // namespace mKuvaPaketti
