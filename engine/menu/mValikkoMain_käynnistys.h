#pragma once
// The exercise launcher: a chosen exercise cell becomes the current
// exercise, its data is prepared, the window of its type is shown modally,
// and afterwards the menu, its toolbar, caption and selection come back.
//
// The windows are registered by exercise type (Harjoitustyyppi codes) by
// the program's wiring: each entry sets its window's exercise number from
// mHarjoitukset::Nykyinen_harjoitus (and whatever else it takes from the
// course-table entry), shows the window modally and returns when it has
// closed. A type without an entry opens no window; the menu comes back all
// the same.
#include "engine/scoring/Harjoitustiedostot.h"
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace mValikkoMain {

using Harjoitusikkunan_näyttö = std::function<void(const HarjoitusKohtaTietue& kohta)>;

// By type code 1..18 (element 0 unused). Pelvio3 has windows for 1..10 (6
// to 10 the gap-fill window), Lindro for 2, 3, 5, 6..10, 12..14, 16..18;
// other entries are never shown in that product.
inline std::array<Harjoitusikkunan_näyttö, 19> Harjoitusikkunat;
void Rekisteröi_harjoitusikkuna(std::int16_t tyyppi, Harjoitusikkunan_näyttö näyttö);

// Starts the exercise of a cell (its number and text); nothing while an
// exercise runs. Returns when the exercise window has closed.
void Käynnistä_harjoitus(std::int16_t numero, const QString& solun_teksti);

// The caption-bar title of the main menu, put back after every exercise.
inline const QString Valikon_otsikko = QStringLiteral("Päävalikko");

// Lindro: the translated type name of the current exercise, and the reader
// of the book-series exercise files that the launcher tries before the
// exercise set file.
inline QString Nykyinen_tyyppinimi;
inline platform::ServicePoint<bool(std::int16_t harjoitusnumero)> Lue_kirjasarjan_harjoitus{
    "mValikkoMain::Lue_kirjasarjan_harjoitus", platform::RequiredIn{"lindro"}};

inline void Nollaa_käynnistys() {
  Harjoitusikkunat = {};
  Nykyinen_tyyppinimi.clear();
  Lue_kirjasarjan_harjoitus = nullptr;
}

}  // namespace mValikkoMain
