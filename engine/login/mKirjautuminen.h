#pragma once
// The pupil record and the random names of the pupil's files.
//
// One record file per pupil in the users folder, named by the pupil's name
// code + ".usr". Pelvio3, Lindro and Tarmelo4 read and write it in this one
// form (see mKirjautuminen_tietue.cpp for the bytes).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct Tiedostopari {
  QString Tiedosto;  // file name; empty: the entry has no file yet
  QString Kansio;    // folder under the users folder, with a trailing "\"

  bool operator==(const Tiedostopari&) const = default;
};

// Language columns of the workbook table, in the order of Kieli_indeksi.
namespace Kielisarake {
constexpr int Englanti = 0, Ruotsi = 1, Saksa = 2, Ranska = 3;
}

struct KäyttäjäTietue {
  QString Käyttäjänimi;  // scrambled after the first save
  QString Salasana;      // the one-way form after the first save
  // Tarmelo4's per-language entries: 0 englanti, 1 ranska, 2 ruotsi, 3 saksa.
  std::array<Tiedostopari, 4> Kirjatiedostot;
  // The workbooks' entries; (language column c, book b) is element 4 * b + c.
  // Book 0 of a column is the language's look file.
  std::array<Tiedostopari, 16> Vihkotiedostot;
  std::int16_t Tiedostoparit_salattu = 0;  // 0 False, -1 True
  std::int16_t Tunnukset_sotkettu = 0;

  Tiedostopari& Vihkotiedosto(int sarake, int kirja) { return Vihkotiedostot.at(4 * kirja + sarake); }
  const Tiedostopari& Vihkotiedosto(int sarake, int kirja) const { return Vihkotiedostot.at(4 * kirja + sarake); }

  bool operator==(const KäyttäjäTietue&) const = default;
};

namespace mKirjautuminen {

// The current pupil's record, for the whole run.
inline KäyttäjäTietue Käyttäjä;
// Path of the current pupil data file: relative (Kansio + Tiedosto) after
// Valitse_käyttäjätiedosto, full after the writer or loader set it.
inline QString Oppilastiedosto;
// The pupil's level choice for the run, index 1 A, 2 K, 3 E (0 unused);
// True is -1.
inline std::array<std::int16_t, 4> Valitut_tasot{};

// A random name of `kirjaimet` capital letters, a dot and `tarkenne` letters
// ("USR" when tarkenne <= 0), whose file is created, empty, in `kansio` (an
// existing folder, with its trailing separator): the name is the caller's,
// no other draw in this or another program can get it. An empty file is a
// name given out, not yet written. Draws again while the name is taken:
// without limit when yritykset <= 0, else at most yritykset more times, and
// then gives "". Also "" when the file cannot be created.
QString Arvo_tiedostonimi(const QString& kansio, std::int16_t kirjaimet, std::int16_t tarkenne,
                          std::int16_t yritykset);

// --- Name code and name scramble ----------------------------------------
// The same tables and constants in every program that shares the users
// folder; changing one makes every existing pupil unreachable.

// The 50-character lower-case code that names the pupil's record file.
// Depends only on the trimmed, upper-cased name. Throws
// platform::RuntimeError 5 when the trimmed name is longer than 50
// characters or holds a character outside the name alphabet at a position
// that the code cannot shift past. The code only ever holds characters of
// the name alphabet (letters, blank, hyphen), never a path separator.
QString Laske_Tunnusluku(const QString& nimi);
// The stored scramble of a name: 20 characters (a longer text keeps its
// length), letter case and surrounding blanks ignored.
QString Sala_salasana(const QString& teksti);
// The scramble's character shift alone, on the upper-cased text (which the
// caller's variable receives).
QString Salaa_Teksti(QString& teksti);

// --- The password's one-way form ------------------------------------------
// Stored in the pupil record, the results file and Sorvanta3's pupil file:
// "$", a salt of the record's own and a truncated Argon2id hash, 20
// printable ASCII characters. Records of the older form (20 base-64
// characters of a salted SHA-256) are still accepted and get the current
// form at their next login. Letter case and surrounding blanks of a
// password never count.

// The work factor of the hash (libsodium's crypto_pwhash, Argon2id):
// passes over the memory, and the memory in bytes. A format constant:
// forms made with other values do not verify.
inline constexpr unsigned long long Salasanan_kierrokset = 2;
inline constexpr std::size_t Salasanan_muisti = std::size_t{19} << 20;

// A new form of the password, with a salt drawn from the system's random
// source: the same password twice gives two different forms. Throws
// platform::RuntimeError 7 when the hash cannot be computed (no memory).
QString Salasanan_muoto(const QString& salasana);
// The form with the given 6 bytes of salt: for built records that must come
// out the same on every build. Throws platform::RuntimeError 5 for another
// size, 7 as above.
QString Salasanan_muoto_suolalla(const QString& salasana, const QByteArray& suola);
// True for a well-formed stored form of either kind. Typed passwords have
// at most 15 characters (Sorvanta3's 20, without "$" at the start of a
// well-formed hash), so a typed password is not taken for a form.
bool On_salasanan_muoto(const QString& teksti);
// True for the older form only: the record is due to be rewritten.
bool On_vanha_salasanan_muoto(const QString& teksti);
// The one check of a typed password against a stored form. False for a
// damaged form (wrong length, characters or base 64). Remembers the last
// check (the form and a keyed digest of the typed text, never the text), so
// a repeated check of the same typing costs nothing.
bool Salasana_täsmää(const QString& muoto, const QString& salasana);
// The current form of the password when `muoto` is the older form and the
// password is its; otherwise nothing.
std::optional<QString> Uudistettu_salasanan_muoto(const QString& muoto, const QString& salasana);
// After a successful login: a saved record whose password still has the
// older form takes the current one (true); the caller writes the record.
bool Uudista_salasanan_muoto(KäyttäjäTietue& tietue, const QString& salasana);
// The login check: the typed name and password against the record; a
// record set up but never saved holds both plain.
bool Tunnukset_täsmäävät(const QString& nimi, const QString& salasana, const KäyttäjäTietue& tietue);
// Forgets the remembered check (tests).
void Unohda_salasanan_tarkistus();
// How many Argon2id hashes this run has computed (tests: typing hashes once
// per change of the text).
std::int64_t Salasanan_tiivistyksiä();

// --- The record and its file --------------------------------------------

// The record in file form: 42 length-prefixed texts and two 16-bit flags.
// Throws platform::RecordFormatError on a text longer than 65535 bytes.
QByteArray Käyttäjätietueen_tavut(const KäyttäjäTietue& tietue);
// Parses a record file; bytes after the record are ignored (older files
// were written over without being shortened). Throws
// platform::RecordFormatError when the bytes end inside the record.
KäyttäjäTietue Lue_käyttäjätietue(const QByteArray& tavut);

// Result of creating a new pupil.
enum class Luonnin_tulos {
  Luotu,
  Nimi_varattu,  // a record of the name exists: the pupil is not created
  Epäonnistui,   // the record could not be set up or written
};
// Users folder + Laske_Tunnusluku(nimi) + ".usr"; throws as the code does.
QString Käyttäjätiedoston_polku(const QString& nimi);
// The record as it goes to disk: pairs enciphered and, once in the record's
// life, name scrambled and password turned into its one-way form.
KäyttäjäTietue Tallennettava_tietue(KäyttäjäTietue tietue);

// The named pupil's record file exists; false also for a name that has no
// code.
bool Käyttäjä_olemassa(const QString& nimi);
// No pupil: Käyttäjä empty, no data file chosen. The login's lookup reads a
// record before the password is checked; a cancel, a password that stops
// matching and a start without a name leave nothing of it.
void Unohda_käyttäjä();
// No pupil at all: Unohda_käyttäjä, and the pupil data the login loaded
// (the results, the name and password they hold, what her files held).
void Unohda_oppilas();
// The end of the session of the pupil who logged out (her save done), at
// each load of the login window: nothing of it is left for the next pupil
// (her record and data, a login not yet counted, an unfinished run, the
// speed game's plays she earned, the test mode she chose, her voice
// recording, the notices she was given or declined), and the register is as
// the start left it (Rekisteri_alussa), so that a session without a name
// switches it off for that session only. The next login is judged and
// served as the first one of the run. docs/architecture.md lists what a
// start keeps and what a session.
void Päätä_istunto();
// What the modules above the login keep of a session, each cleared by a step
// its program's wiring adds here; Päätä_istunto runs them in their order.
inline std::vector<std::function<void()>> Istunnon_päätökset;
// Reads the named pupil's record into Käyttäjä with its pairs deciphered.
// False when the file is missing, short or the code cannot be formed;
// Käyttäjä is then unchanged. The password is checked by the login itself.
bool Lue_käyttäjä(const QString& nimi, const QString& salasana = {});
// Writes Käyttäjä to the named pupil's record file atomically, enciphering
// the pairs and, the first time, scrambling the name and replacing the
// password by its one-way form. The write is a read-modify-write under the
// record's lock: what this program changed since it read or wrote the file
// goes over what the file holds now, the rest (an entry another machine
// added, a password changed there) stays; of an entry both filled at the
// same moment the file's is kept and ours given back. Käyttäjä then holds
// the record written. On failure Käyttäjä is unchanged.
bool Tallenna_käyttäjä(const QString& nimi);
// Writes Käyttäjä as a new pupil's record: only when no record of the name
// exists, checked and created in one step, so that of two programs creating
// one name at the same moment one gets Nimi_varattu. Otherwise the data
// files drawn for Käyttäjä's entries are given back.
Luonnin_tulos Tallenna_uusi_käyttäjä(const QString& nimi);
// The data files drawn for the entries of a record that will not be
// written go back (those still empty).
void Vapauta_merkinnät(KäyttäjäTietue tietue);
// After a successful login of the named pupil: when Käyttäjä is that
// pupil's saved record and its password still has the older form, the
// record is written with the current form of the password and Käyttäjä
// takes the new form (nothing else of it changes). True when written.
bool Uudista_käyttäjän_salasana(const QString& nimi, const QString& salasana);
// A new pupil: name and password plain, every entry empty, both flags False.
bool Alusta_käyttäjä(const QString& nimi, const QString& salasana);

// A new pupil of the workbooks: the record with the data-file entries of
// the current language and book, written only when no record of the name
// exists, then the pupil's empty data. Käyttäjä holds the new record after
// Luotu.
Luonnin_tulos Luo_oppilas(const QString& nimi, const QString& salasana);

// Result of moving a pupil's record to a new name and password.
enum class Muutoksen_tulos {
  Tehty,
  Vanha_puuttuu,           // the old record file does not exist
  Nimi_varattu,            // another pupil's record has the new name's code
  Tallennus_epäonnistui,   // the new record could not be written; nothing changed
  Poisto_epäonnistui,      // the old record could not be removed; the new one is taken back
};
// Changing a pupil's name and password: the record is written under the new
// name first and the old file removed only after that succeeded, so a
// failure never loses the pupil. The same code for both names (a change of
// letter case or of the password only) rewrites the one file.
Muutoksen_tulos Muuta_käyttäjätiedot(const QString& vanha_nimi, const QString& nimi, const QString& salasana);

// Enciphers / deciphers the 40 pair texts unless they already are.
void Salaa_tiedostoparit(KäyttäjäTietue& tietue);
void Pura_tiedostoparit(KäyttäjäTietue& tietue);
inline void Salaa_tiedostoparit() { Salaa_tiedostoparit(Käyttäjä); }
inline void Pura_tiedostoparit() { Pura_tiedostoparit(Käyttäjä); }
// Enciphers the text in place and returns it; pituus is its length.
QString Salaa_merkkijono(QString& teksti, std::int32_t pituus);

// Creates every missing folder of a path ("X:\a\b\", "\\server\share\a\" or
// a path of this file system). False when a level cannot be created.
bool Luo_kansiopolku(const QString& polku);
// The folder of one entry directly under the register folder, made when
// missing. The register folder itself is never made here: one that has
// gone since the start (a share that dropped, a stick pulled out) stays
// gone, and nothing is written in its place. False when the register is
// not there or the entry's folder cannot be made.
bool Luo_merkinnän_kansio(const QString& rekisteri, const QString& alikansio);

// --- The data-file entries of the current language and book -------------

// The column of a language word (any letter case): 0 englanti, 1 ruotsi,
// 2 saksa, 3 ranska; -1 for any other.
int Kielen_sarake(const QString& kieli);
// The folder of a data-file entry: the language word of the column (0..3)
// and the book, ending with "\".
QString Merkinnän_kansio(int sarake, const QString& kirja);
// Creates where missing the entries of Kohdekieli for Kirjanumero and for
// book 0; existing entries are kept. Does not save the record. False when
// an entry could not be made (its folder or file refused).
bool Muodosta_käyttäjäindeksi();
// Oppilastiedosto = Kansio + Tiedosto of the current book's entry, the pairs
// deciphered first.
void Valitse_käyttäjätiedosto();
// An entry read from a record file may name only one folder directly under
// the users folder ("Ruotsi3\") and a plain file name: no drive, no "..",
// no further separators.
bool Merkintä_kelpaa(const Tiedostopari& pari);

// --- After a login: the pupil's look ------------------------------------
// Aseta_käyttäjän_olemus (the login window's library) loads the pupil's
// data and makes the pupil's look current; these are its settings-file steps.

// The settings file's skin values that are not "oletus" (any case) replace
// the pupil's: Painikepalkki the button bar, Taustamalli the theme,
// Valikkokuva the menu background of the look part and of the block.
void Sovella_asetustiedoston_olemukset();
// What the login window's chkVaalennetut_taustat shows after the login:
// the pupil's Vaalennus when the pupil may choose, else the settings file's.
std::int16_t Vaalennettujen_taustojen_valinta();

// Program-wide state back to the values before start-up (tests).
void Nollaa();

}  // namespace mKirjautuminen
