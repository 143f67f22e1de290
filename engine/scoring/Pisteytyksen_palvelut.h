#pragma once
// What scoring and the stored results need from the windows, the menu and
// the pupil records. Each is set by the subsystem that offers it; while one
// is unset its step is left out (tests set the ones they watch).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>

namespace Pisteytyksen_palvelut {

// The score gauge of the active window (value, full).
inline std::function<void(float arvo, float täysi)> Päivitä_pistemittari;
// The end feedback; `palaa` as the exercise end passes it.
inline std::function<void(bool palaa)> Näytä_loppupalaute;
// Saves the pupil data with the retries of the pupil records.
inline std::function<void()> Tallenna_oppilastiedot;
// Items 1..n of the first column of the menu grid (position i - 1 = item i).
inline std::function<QStringList()> Ryhmäkoodit;

// Pupil records at login. The path of the current book's results file after
// the pupil record's file pairs were deciphered, or empty when the pupil has
// none for this book yet.
inline std::function<QString()> Tulostiedoston_polku;
// Reads the pupil's look file into the live look preferences.
inline std::function<void()> Lue_olemus;
// The login window's name and password boxes.
inline std::function<std::pair<QString, QString>()> Kirjautumistunnukset;
// Gives the pupil a results file for this book (before the empty results
// are saved into it), and saves the pupil record under a name afterwards.
inline std::function<void()> Anna_tulostiedosto;
inline std::function<void(const QString& nimi)> Tallenna_käyttäjä;

// Lindro: the current course, the running number of the current section and
// the running exercise number of exercise k (1..20) of the current section.
inline std::function<std::int32_t()> Nykyinen_luokka;
inline std::function<std::int16_t()> Nykyisen_jakson_numero;
inline std::function<std::int16_t(std::int16_t k)> Jakson_harjoitus;

// A 32-bit millisecond tick count; a monotonic clock unless set.
std::int32_t Tikit();
inline std::function<std::int32_t()> Tikkilaskuri;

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
