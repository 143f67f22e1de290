#pragma once
// Sorvanta3's small tables are text files ("Tekstitiedosto") whose bytes
// are stored shifted by a position-dependent amount. One program-wide text
// store holds the last text read (or written by the gap-fill exercise) with
// the starts of its lines; every table reader reads, indexes and consumes
// one text at a time.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace GLOBAL {

inline std::int32_t Tekstin_pituus = 0;
// Entry 1 is 1, each LF adds the position after it, the last entry is
// Tekstin_pituus + 1 (entry 0 unused). Lines 1 .. size - 2.
inline std::vector<std::int32_t> Rivin_alut{0, 1};
// Set when the special-character help file is missing.
inline std::int16_t Erikoismerkit_puuttuu = 0;

// The store's text, and a text put in it by a writer (the gap-fill
// exercise); neither builds the line index.
const QString& Tekstin_sisältö();
void Aseta_teksti(const QString& teksti);
// The store's blocks of 80 characters (the last one holds the rest).
std::int32_t Tekstilohkojen_määrä();

void Indeksoi_rivit();
// `pituus` characters from 1-based `alku`; empty for a length of 0 or less.
// platform::RuntimeError 5 for a start below 1.
QString Poimi_teksti(std::int32_t alku, std::int16_t pituus);
// Line n (from 1) without its line end: the CR LF, or a lone LF, that ends
// it (the last line of a file without a final line end keeps all its
// characters). platform::RuntimeError 9 for a line that is not there.
QString Hae_rivi(std::int32_t n);
// The number of lines Hae_rivi gives: the last index of Rivin_alut - 1.
std::int32_t Rivien_määrä();
// Every line of the indexed text, Hae_rivi(1) first.
QStringList Rivit();
// Undoes the shift over the first `pituus` characters of the store.
void Pura_siirto(std::int32_t pituus);

// The stored form of a text and back: cp1252 bytes shifted position by
// position (the same shift as the exclusion list).
QByteArray Siirretyt_tavut(const QString& teksti);
QString Siirretty_teksti(const QByteArray& tavut);

// The store back to empty (tests).
void Nollaa_tekstivarasto();

}  // namespace GLOBAL

namespace GEN_YLE {

// Reads kansio + nimi into the store and undoes the shift. A missing file
// ends the program with its message, except the special-character help
// ("em" + target language + ".qor" in the data folder), which only sets
// Erikoismerkit_puuttuu and leaves the store as it was; a file that cannot
// be read ends the program with the read-error message.
void Lue_tekstitiedosto(const QString& kansio, const QString& nimi);

// The fatal messages of a table reader, naming the file in the program
// folder: a line of the wrong form ("Virhe luettaessa " + mitä + ". Kopioi
// ..."), and a file that cannot be read ("Virhe luettaessa " + mitä +
// " tiedostosta: " ...).
[[noreturn]] void Ilmoita_taulun_muotovirhe(const QString& mitä, const QString& nimi);
[[noreturn]] void Ilmoita_taulun_lukuvirhe(const QString& mitä, const QString& nimi);

// "Ohjelmatiedoston avauksessa tapahtui virhe!": the file may be locked or
// damaged, copy it from the disc into the folder: `kohde` (the folder and
// what follows it in the message).
[[noreturn]] void Ilmoita_ohjelmatiedoston_virhe(const QString& nimi, const QString& kohde);

// Parses a table: a Taulun_muotovirhe thrown by `jäsennä` ends the program
// with the format message about `muodosta`, any other failure with the
// read-error message about `tiedostosta`.
struct Taulun_muotovirhe {};
void Jäsennä_taulu(const QString& muodosta, const QString& tiedostosta, const QString& nimi,
                   const std::function<void()>& jäsennä);

// The dictionary data warning ("Sanakirjan latausvirhe") naming the file
// and what now works badly; the program goes on.
void Varoita_sanakirjan_tiedostosta(const QString& polku, const QString& seuraus);

}  // namespace GEN_YLE
