#pragma once
// The current user's reader data for the current edition, its file in the
// users folder, and the shared pupil record as the textbook reads and
// writes it.
#include "textbook/services/LukijaTiedot.h"

#include "engine/login/mKirjautuminen.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace Module2 {

// In memory for the whole run; its private texts are plain except inside
// one save or load.
inline LukijaTiedotTietue LukijaTiedot;
// The reader data file relative to the users folder (slot folder + file
// name); set by the save, and by the load when empty.
inline QString Käyttäjätiedosto;

// The reader data this program last had in common with the file at polku
// (read from it, or this program's own as it last wrote them): what a save
// measures this program's changes against.
struct Yhteiset_lukijatiedot {
  QString polku;
  LukijaTiedotTietue tiedot;
};
inline std::optional<Yhteiset_lukijatiedot> Yhteiset;

// The reader data file whose damage the user was told of (and which was
// kept aside): told once, until a read or a save of it succeeds.
inline QString Vioittunut_kerrottu;

// The record a new user or edition starts with.
LukijaTiedotTietue Nollattu_lukijatieto();

// The private texts (own collection keys and texts, sticky-note summaries
// and texts, the skin's name and file) enciphered in place, NULs removed;
// enciphering also sets Versio to 1. Element 0 of the lists is left alone
// both ways, so a record written and read back is the record.
void Salaa_käyttäjätiedot(LukijaTiedotTietue& tiedot);
void Pura_käyttäjätiedot(LukijaTiedotTietue& tiedot);
inline void Salaa_käyttäjätiedot() { Salaa_käyttäjätiedot(LukijaTiedot); }
inline void Pura_käyttäjätiedot() { Pura_käyttäjätiedot(LukijaTiedot); }

// The textbook slot (0..3) of the user record for an edition: englanti and
// suomi 0, ranska and suomikir 1, ruotsi 2, saksa 3; -1 for any other.
int Käyttäjän_paikka(const QString& kieli);
// The current edition's slot as a path below the users folder (folder,
// then file name); "" when Kieli names no edition or the slot is not one
// plain name in one folder directly under the users folder.
QString Anna_käyttäjätiedosto();
// A name of n capital letters, "." and m letters ("USR" when m <= 0) whose
// file is created empty in the existing folder `kansio` (trailing separator),
// so no other draw gets it; "" when t > 0 and t + 1 names were taken, or the
// file cannot be created.
QString Arvo_tiedostonimi(const QString& kansio, std::int16_t n, std::int16_t m, std::int16_t t);

// Writes LukijaTiedot to its file (replacing the whole file atomically)
// after packing the navigation state into it; asks whether to retry a failed
// write. The write is under the file's lock, over what it holds then: where
// another session of the user saved since Yhteiset, what this program
// changed is laid over that (Yhdistetyt_lukijatiedot). False when saving is
// off or the data were not written; the record in memory stays this
// program's, plain and whole, either way.
bool Tallenna_käyttäjätiedot();
// Reads the current user's file into LukijaTiedot. False (and LukijaTiedot
// unchanged) when the file is missing, empty (its name given out, nothing
// written yet) or cannot be read; the last is told once, in Finnish, and
// the damaged file kept aside before a save replaces it.
bool Lue_käyttäjätiedot();
// Creates every missing level of a folder path (the users folder at the
// start).
bool Luo_kansio(const QString& polku);

// The shared pupil record of the user, read into mKirjautuminen::Käyttäjä
// with its slot pairs plain; name and password stay in their stored form.
bool Lue_käyttäjä(const QString& nimi);
// Writes mKirjautuminen::Käyttäjä as the user's record into the users
// folder the start made; afterwards the record is in its stored form. A
// users folder that is not there is a failed write, never made here.
bool Tallenna_käyttäjä(const QString& nimi);
// Writes mKirjautuminen::Käyttäjä as a new user's record, only when no
// record of the name exists, into the users folder as Tallenna_käyttäjä.
mKirjautuminen::Luonnin_tulos Luo_käyttäjä(const QString& nimi);

// A date as the record stores it: days since 30 December 1899, the fraction
// the time of day.
double Päiväysarvo(const QDateTime& hetki);
QDateTime Päiväysarvosta(double arvo);

// Program-wide state back to the values before start-up (tests).
void Nollaa();

}  // namespace Module2
