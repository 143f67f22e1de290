#pragma once
// What the login window decides, as plain functions of what it shows: the
// tidied name, the level text, the last-use line, the default pupil, and
// the services the pupil records offer the scoring while a pupil logs in.
#include "platform/runtime/servicepoint.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace mKirjautuminen {

// --- The name field ----------------------------------------------------

// The characters a name is made of, compared in upper case.
inline const QString Nimen_merkit = QStringLiteral(u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ -");
// The name as the field keeps it: only letters of the name alphabet, blanks
// and hyphens; no leading or double blanks; a capital at the start of each
// part (after a blank or hyphen), small letters elsewhere.
QString Siistitty_nimi(const QString& teksti);

// What the login tells of a name whose record file is there but cannot be
// read (empty, cut short): Finnish, naming the pupil, for her and for the
// school's support person. The technical detail belongs to no box.
QString Vioittuneen_tietueen_viesti(const QString& nimi);

// --- Levels --------------------------------------------------------------

// Index 1 A, 2 K, 3 E (0 unused); True is -1.
using Tasovalinta = std::array<std::int16_t, 4>;
// The default: levels 1 up to the book number (at most 3) chosen.
Tasovalinta Oletustasot(int kirjanumero);
// The line under the level buttons.
QString Tasoteksti(const Tasovalinta& tasot);

// --- The last-use line ---------------------------------------------------

struct Viimeinen_käyttö {
  QString Otsikko;  // "Käytit ohjelmaa viimeksi" or "Käytit ohjelmaa viimeksi:"
  QString Päivä;    // "tänään." or "D.M.YYYY "
};
// From the stored date of the last save ("DD.MM.YYYY"); nothing when the
// pupil's data were never saved.
std::optional<Viimeinen_käyttö> Viimeksi_käytetty(const QString& tallennuspäivä, const QDate& tänään);

// --- The default pupil ---------------------------------------------------

inline const QString Oletusoppilas = QStringLiteral("Oletus");
// The default pupil's password from the settings file (key
// "Oletussalasana", "Yhteiset" first, then the product section): six
// capital letters. Nothing when the key is missing or not of that form;
// the default pupil is then not used.
std::optional<QString> Oletussalasana();

// --- Lindro's class ------------------------------------------------------

// The chosen class: 1 when the login window loads, then the pupil's.
inline std::int16_t Valittu_luokka = 1;
// "Rekisteri" as the first load of the login window found it (the start's
// value); each later load puts it back (Päätä_istunto).
inline std::optional<std::int16_t> Rekisteri_alussa;

// --- Services for the scoring --------------------------------------------

// The name and password fields of the login window, while it is loaded.
inline platform::ServicePoint<std::pair<QString, QString>()> Kirjautumiskentät{
    "mKirjautuminen::Kirjautumiskentät", platform::Optional{"set while the login window is loaded"}};
// Connects the pupil records to the scoring's loader and saver and the skin
// choice to the settings window's apply; the login window does this at
// every load.
void Kytke_palvelut();

}  // namespace mKirjautuminen
