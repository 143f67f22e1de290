#pragma once
// What scoring and the stored results need from the windows, the menu and
// the pupil records, in modules above them. The program's wiring fills them.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace Pisteytyksen_palvelut {

template <class S>
using Piste = platform::ServicePoint<S>;

// The score gauge of the active window (value, full).
inline Piste<void(float arvo, float täysi)> Päivitä_pistemittari{
    "Pisteytyksen_palvelut::Päivitä_pistemittari", platform::RequiredIn{"pelvio3", "lindro"}};
// The end feedback; `palaa` as the exercise end passes it.
inline Piste<void(bool palaa)> Näytä_loppupalaute{
    "Pisteytyksen_palvelut::Näytä_loppupalaute", platform::RequiredIn{"pelvio3", "lindro"}};
// Saves the pupil data with the retries of the pupil records.
inline Piste<void()> Tallenna_oppilastiedot{
    "Pisteytyksen_palvelut::Tallenna_oppilastiedot", platform::RequiredIn{"pelvio3", "lindro"}};
// Items 1..n of the first column of the menu grid (position i - 1 = item i).
inline Piste<QStringList()> Ryhmäkoodit{"Pisteytyksen_palvelut::Ryhmäkoodit", platform::RequiredIn{"pelvio3"}};

// Pupil records at login. The path of the current book's results file after
// the pupil record's file pairs were deciphered, or empty when the pupil has
// none for this book yet.
inline Piste<QString()> Tulostiedoston_polku{
    "Pisteytyksen_palvelut::Tulostiedoston_polku", platform::RequiredIn{"pelvio3", "lindro"}};
// Reads the pupil's look file into the live look preferences.
inline Piste<void()> Lue_olemus{"Pisteytyksen_palvelut::Lue_olemus", platform::RequiredIn{"pelvio3", "lindro"}};
// The login window's name and password boxes.
inline Piste<std::pair<QString, QString>()> Kirjautumistunnukset{
    "Pisteytyksen_palvelut::Kirjautumistunnukset", platform::RequiredIn{"pelvio3", "lindro"}};
// Gives the pupil a results file for this book (before the empty results
// are saved into it), and saves the pupil record under a name afterwards.
inline Piste<void()> Anna_tulostiedosto{
    "Pisteytyksen_palvelut::Anna_tulostiedosto", platform::RequiredIn{"pelvio3", "lindro"}};
inline Piste<void(const QString& nimi)> Tallenna_käyttäjä{
    "Pisteytyksen_palvelut::Tallenna_käyttäjä", platform::RequiredIn{"pelvio3", "lindro"}};

// The current course (Lindro), the running number of the current section
// and the running exercise number of exercise k (1..20) of the current
// section.
inline Piste<std::int32_t()> Nykyinen_luokka{
    "Pisteytyksen_palvelut::Nykyinen_luokka", platform::RequiredIn{"pelvio3", "lindro"}};
inline Piste<std::int16_t()> Nykyisen_jakson_numero{"Pisteytyksen_palvelut::Nykyisen_jakson_numero",
                                                    platform::RequiredIn{"lindro"}};
inline Piste<std::int16_t(std::int16_t k)> Jakson_harjoitus{"Pisteytyksen_palvelut::Jakson_harjoitus",
                                                            platform::RequiredIn{"lindro"}};

// A 32-bit millisecond tick count.
std::int32_t Tikit();
inline Piste<std::int32_t()> Tikkilaskuri{"Pisteytyksen_palvelut::Tikkilaskuri",
                                          platform::Optional{"tests; unset: a monotonic clock"}};

inline void Nollaa() {
  Päivitä_pistemittari = nullptr;
  Näytä_loppupalaute = nullptr;
  Tallenna_oppilastiedot = nullptr;
  Ryhmäkoodit = nullptr;
  Tulostiedoston_polku = nullptr;
  Lue_olemus = nullptr;
  Kirjautumistunnukset = nullptr;
  Anna_tulostiedosto = nullptr;
  Tallenna_käyttäjä = nullptr;
  Nykyinen_luokka = nullptr;
  Nykyisen_jakson_numero = nullptr;
  Jakson_harjoitus = nullptr;
  Tikkilaskuri = nullptr;
}

}  // namespace Pisteytyksen_palvelut
