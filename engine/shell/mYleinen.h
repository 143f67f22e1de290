#pragma once
// General services of the engine: line readers, the package list, the
// message table loader, existence tests, text helpers and the clean-up that
// runs before a fatal end.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace mYleinen {

// A line array: element i is line i (from 0) without its line break.
using Rivit = QStringList;

// Reads folder + name (or the whole path as folder and an empty name) into
// lines; enciphered when salattu is non-zero. A missing or unreadable file
// shows its box, runs Siivoa and ends the program through
// mMain::Lopeta_ohjelma with the current exercise's window. The lines are
// only replaced when the whole file was read.
void Lue_tiedoston_rivit(Rivit& rivit, std::int16_t salattu, const QString& kansio, const QString& nimi);
// The same for the data read while the splash loads; a failure ends the
// process at once without saving.
void Lue_aloitustiedoston_rivit(Rivit& rivit, std::int16_t salattu, const QString& kansio, const QString& nimi);

// The most parts Jaa_osiin gives (indices 0..10000).
constexpr int Osien_enimmäismäärä = 10001;
// Splits at every separator (exact, case-sensitive). A text that is empty or
// only blanks gives one empty part; an empty separator gives the whole text.
// More than Osien_enimmäismäärä parts: platform::RuntimeError 9, and osat
// holds one empty part.
void Jaa_osiin(const QString& teksti, QStringList& osat, const QString& erotin);

// The lines of the package list (Kielitunnus + Kirjanumero + ".Pak").
inline QStringList Pakettilista;
void Lue_pakettilista();
// Fills mViestit::Viestitaulu from Data + "viestit.qvd".
void Lataa_viestit();

// mode 1 = file (wildcards allowed), any other = folder. The path is trimmed
// in place, and in folder mode gets a trailing "\".
bool Onko_olemassa(QString& polku, std::int32_t tila);

// 11 hourglass, 0 default.
void Aseta_osoitin(std::int16_t osoitin);

QString Etsi_sanakirjasana(const QString& fraasi, std::int16_t pituus);
bool Onko_aksenttikirjain(const QString& kirjain);
QString Yhtenäistä_heittomerkit(const QString& teksti);
QString Muotoilukoodi(std::int32_t merkkikoodi, std::int32_t tyyli);
// Largest size (between pienin and suurin - 1) at which the text stays
// under the limits; limits in twips, 0 = no limit; 0 for pienin/suurin means
// 8 and 48. Lindro's labels also pass their border style (1 = a one-pixel
// frame round the text) and bold flag.
float Sovita_fonttikoko(const QString& teksti, const QString& fontti, std::int32_t leveys, std::int32_t korkeus,
                        std::int16_t pienin, std::int16_t suurin, std::int16_t reunatyyli = 0,
                        bool lihavoitu = false);

// A grammar topic by reference: its index (as an int16) when kuin_numero is
// non-zero, else its text; an invalid QVariant (the empty value) when the
// reference is empty or not found.
QVariant Hae_kielioppiaihe(const QString& viittaus, std::int16_t kuin_numero);
// Index of the topic whose key equals the trimmed key (index 0 included), -1
// when absent.
std::int16_t Kielioppiaiheen_numero(const QString& avain);

std::int16_t Harjoitustyypin_numero(const QString& nimi);
std::int16_t Harjoitustyyppitiedon_rivi(const QString& nimi);
// The window that runs an exercise type in this product; empty for 0 and
// for types without a window of their own.
QString Harjoitustyypin_ikkuna(std::int16_t tyyppi);

// Clean-up before a fatal end. Subsystems that hold sound, memory blocks or
// cached pictures register their release step here when they start; the
// steps run in order and a failing step does not stop the others.
void Siivoa();
void Lisää_siivousvaihe(std::function<void()> vaihe);

// Program-wide state back to the values before start-up (tests).
void Nollaa();

}  // namespace mYleinen
