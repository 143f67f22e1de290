#pragma once
// The pupil's data files: the results file of the current book and the look
// file of the language, both named by the pupil record's entries; saving
// with retries, the error log "virheet.log", failure reports (".ul") and
// their record copies (".uf").
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/mKäyttäjäasetukset.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// The look file: Painikepalkin_olemus, Teema (texts), Vaalennus,
// Olemus_varalla (16-bit), Valikkotausta (text); nothing else.
namespace Olemustiedosto {
QByteArray Kirjoita(const OlemusTietue& olemus);
// Throws platform::RecordFormatError when the bytes end inside the record;
// bytes after it are ignored.
OlemusTietue Lue(const QByteArray& tavut);
}  // namespace Olemustiedosto

namespace mOppilastiedot {

// Set when the pupil leaves from the login window: saving then does nothing
// for the rest of the run.
inline std::int16_t Tallennus_estetty = 0;
// Set at each login; the next save counts the login and clears it.
inline std::int16_t Istunto_laskematta = 0;
// The step the writer has reached; a failed save reports it.
inline std::int16_t Virhetarkennin = 0;

// The operating system's 32-bit millisecond tick count. Tests install their
// own source; nullptr restores the system's.
std::int32_t Tikit();
void Aseta_tikkilähde(std::function<std::int32_t()> lähde);
// The current date and time of the logs and reports; nullptr: the clock.
QDateTime Nyt();
void Aseta_kello(std::function<QDateTime()> kello);

// Adds the time from `alku` to `nyt` (tick counts) to the use time of the
// results, carrying minutes into hours and hours into days, and returns the
// new start: `nyt` less the whole seconds not yet counted. The difference is
// taken modulo 2^32, so a tick count that wrapped between the two still
// gives the true time (up to 49.7 days).
std::int32_t Lisää_käyttöaika(OppilastuloksetTietue& tulokset, std::int32_t alku, std::int32_t nyt);

// Saves the pupil data, up to three tries; logs a success after a retry and
// the final failure. Does nothing when Tallennus_estetty is set. Each file
// is read, merged and written under its lock: another session of the same
// pupil may have saved it since this program read it
// (Oppilastulostiedosto::Yhdistä; of the look, each part this program
// changed goes over the file's). The live results, settings and look then
// hold what was written.
void Tallenna_oppilastiedot();
// The next save that finds the register folder gone tells so, although the
// pupil was told before: the desktop's end, where no one answers, then logs
// what it could not save.
void Kerro_seuraavasta_puuttumisesta();
// One try: 0 when both files were written or the register is off, else the
// step (Virhetarkennin) that failed.
std::int16_t Kirjoita_oppilastiedot();

// One line to Users + "virheet.log" when "VirheLogi" is not 0; failures
// are ignored.
void Kirjaa_virheloki(const QString& viesti);
// The same line whatever "VirheLogi" says: a fault of the program itself,
// such as a service the program's wiring left out.
void Kirjaa_ohjelmavirhe(const QString& viesti);

// Users + "YYYY_MM_DD_HH_MM_SS_" + the pupil's name + ".ul" (".uf" for the
// record copy). Characters of the name that could leave the folder or are
// not letters, digits or "-" become "_", blanks included.
QString Raportin_nimi(const QDateTime& hetki, const QString& nimi, const QString& tarkenne);

// The results file of the current book and the look file of the language,
// as full paths from the current record's entries; empty when the language
// column or book number lies outside 0..3, or the entry has no file yet or
// is not a plain name.
QString Tulostiedoston_polku();
QString Olemustiedoston_polku();

// Reading a results file for the loader. Damaged: the bytes are not a
// whole record, or the record has neither a name nor a creation date.
enum class Tulostiedoston_tila { Luettu, Puuttuu, Vaurioitunut };
struct Luettu_tulostiedosto {
  Tulostiedoston_tila Tila = Tulostiedoston_tila::Puuttuu;
  OppilastuloksetTietue Tulokset;  // set only when Luettu
};
Luettu_tulostiedosto Lue_tulostiedosto(const QString& polku);
// Keeps a damaged file beside itself as polku + ".vaurio" before it is
// rebuilt; a copy kept earlier is not replaced. False when nothing was kept.
bool Säilytä_vaurioitunut(const QString& polku);
// The look file; nothing when it is missing or damaged.
std::optional<OlemusTietue> Lue_olemustiedosto(const QString& polku);

// The look as this program last read it from the file at Polku or wrote it
// there: a save lays what this program changed since over the file's.
struct Levyn_olemus {
  QString Polku;
  OlemusTietue Olemus;
};
inline std::optional<Levyn_olemus> Olemus_levyllä;

// Program-wide state back to the values before start-up (tests).
void Nollaa();

}  // namespace mOppilastiedot
