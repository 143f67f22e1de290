#pragma once
// The user record's pair of the current edition: the folder a new data
// file of the edition goes into, and filling an empty pair.
#include "engine/login/mKirjautuminen.h"

#include <QString>

namespace Painoksen_pari {

// "Englanti\", "Ranska\", "Ruotsi\", "Saksa\", "Suomi\" or "Suomikir\" by
// Module1::Kieli; "" for any other edition.
QString Kansio();
// An empty pair of the current user gets the edition's folder and a fresh
// file name (25 letters, a three-letter ending, at most 10 further tries);
// a filled pair is kept.
void Täytä();
// A new user set up in mKirjautuminen::Käyttäjä: the pair filled, then the
// record written, only when no record of the name exists.
mKirjautuminen::Luonnin_tulos Luo_käyttäjä(const QString& nimi);

}  // namespace Painoksen_pari
