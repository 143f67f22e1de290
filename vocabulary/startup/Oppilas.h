#pragma once
// The pupil's two files in the pupil folder, one pair per program level:
// the pupil file (".qor": name, password form, settings string and the
// status of every word) and the results file (".rap": the results of the
// pupil's last run that recorded any).
#include "engine/login/mKirjautuminen.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// Fixed-length texts: a shorter text is padded with blanks, a longer one cut.
struct OppilasTietue {
  QString Nimi;          // 50
  QString Salasana;      // 20, the one-way form of the password
  QString Asetusjono;    // 51, one setting a position (see Oppilas_asetusjono.cpp)
  QString Sanatilajono;  // 10000, one status character a word; blank or NUL: none
  bool operator==(const OppilasTietue&) const = default;
};

struct VirhesanaTietue {
  QString Sana;
  std::int16_t Taso = 0;
  bool operator==(const VirhesanaTietue&) const = default;
};

struct AiheTulosTietue {
  QString Nimi;
  std::int16_t Prosentti = 0;
  std::int16_t Oikein = 0;
  std::int16_t Yrityksiä = 0;
  std::array<VirhesanaTietue, 52> Virhesanat{};  // slots 1 to 51 used
  bool operator==(const AiheTulosTietue&) const = default;
};

struct TyyppiTulosTietue {
  QString Nimi;
  std::int16_t Keskiarvo = 0;
  std::int16_t Määrä = 0;
  bool operator==(const TyyppiTulosTietue&) const = default;
};

struct TulosTietue {
  std::int16_t Keskiarvo = 0;
  std::int16_t Tehtäviä = 0;
  std::int16_t Apuja = 0;
  std::int16_t Varattu = 0;
  std::array<AiheTulosTietue, 36> Aiheet{};     // topic number = index
  std::array<TyyppiTulosTietue, 19> Tyypit{};  // type t is entry t - 1
  bool operator==(const TulosTietue&) const = default;
};

namespace MODULE1 {

constexpr int Nimen_pituus = 50, Salasanan_pituus = 20, Asetusjonon_pituus = 51, Sanatilajonon_pituus = 10000;
constexpr int Oppilastietueen_pituus = 10121;
constexpr int Tulostietueen_pituus = 11750;

inline OppilasTietue Nykyinen_oppilas;
inline TulosTietue Istunnon_tulokset;

// The text padded with blanks or cut to its field.
QString Kiinteä(const QString& teksti, int pituus);

// The settings string of a new pupil: the three level digits, "10001", 35
// topics off, the look characters of the settings file.
QString Oletusasetusjono(const QString& tasot = QStringLiteral("111"));
// Name and password blank, no word status, the default settings string.
OppilasTietue Oletusoppilas();

// 50 mapped characters and Tuotetaso: the base name of the pupil's files.
// Names that differ only in letter case or surrounding blanks share it.
// platform::RuntimeError 5 for a name the mapping cannot take (over 50
// characters).
QString Muodosta_tiedostonimi(const QString& nimi);
// A new 20-character one-way form of a password (letter case and
// surrounding blanks ignored, a salt of its own each time); the login checks
// a typed password with mKirjautuminen::Salasana_täsmää. Throws
// platform::RuntimeError 7 when the form cannot be computed.
QString Salaa_salasana(const QString& salasana);
// Pupil folder + Muodosta_tiedostonimi(nimi) + ".qor" / ".rap".
QString Oppilastiedoston_polku(const QString& nimi);
QString Tulostiedoston_polku(const QString& nimi);

// A new pupil from Nykyinen_oppilas (name, plain password, levels in the
// first three settings): the default settings with those levels, no word
// status, and with saving on the record written with the password's form,
// only when no pupil file of the name exists, checked and created in one
// step: of two programs creating one name at the same moment one gets
// Nimi_varattu. Nimi_varattu leaves the file there as it was; Epäonnistui
// (a save that failed, with its warning) leaves the pupil in memory for the
// run.
mKirjautuminen::Luonnin_tulos Luo_oppilas();
// Record 1 of the pupil file into Nykyinen_oppilas; the default record on
// any fault (missing, short).
void Lue_oppilas(const QString& polku);
// Nothing when PisteidenTallennus is off; otherwise an atomic save of the
// record named by its own name field, under the file's lock: a word status,
// setting or password this program changed since it read or wrote the file
// goes over the file's, every other position keeps what the file holds now
// (the same pupil's answers on another machine); Nykyinen_oppilas then holds
// the record written. The results file is written whole, the last session's.
// False when the save failed: the old file stays, and the pupil is warned
// (Varoita_tallennusvirheestä) once until a save succeeds again; callers
// that can go on ignore the result.
bool Tallenna_oppilas();
bool Tallenna_tulokset();
// Tallenna_oppilas without the warning, for a caller that says more itself
// (a rename keeps the old record then).
bool Kirjoita_oppilas();
// "Oppilastietojen tallentaminen ei onnistu." in a warning box: the pupil
// folder of the settings file is missing or cannot be written.
void Varoita_tallennusvirheestä();
// The next save that fails warns again, also while the warning is up: the
// program's last saves (the desktop's end) each leave their trace.
void Kerro_seuraavasta_tallennusvirheestä();
// Istunnon_tulokset from the results file of the pupil; nothing for a blank
// name or a file that cannot be read whole.
void Lue_tulokset();

// The absolute value as one digit at the position (true -1 as "1").
void Aseta_asetusmerkki(std::int16_t kohta, std::int16_t arvo);
// "0" 0, "1" -1, another digit its value; any other character or position 0.
std::int16_t Lue_asetusmerkki(std::int16_t kohta);

// The records in file form and back. The readers take untrusted bytes and
// throw platform::RecordFormatError; the results writer throws when the
// record does not fit its 11750 bytes.
QByteArray Oppilastietueen_tavut(const OppilasTietue& oppilas);
OppilasTietue Lue_oppilastietue(const QByteArray& tavut);
QByteArray Tulostietueen_tavut(const TulosTietue& tulokset);
TulosTietue Lue_tulostietue(const QByteArray& tavut);

void Nollaa_oppilas();

}  // namespace MODULE1

namespace YLEISET {

// True when the folder listing of the path (wildcards allowed) has a file.
bool Tiedosto_olemassa(const QString& polku);

}  // namespace YLEISET
