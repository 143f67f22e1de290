#pragma once
// Lindro's course structure: the course index "LX.ppd" (courses and their
// section names), the course table as a fixed course x section x exercise
// table, where the pupil is in the menus, and the running numbers of
// sections and exercises over all courses.
#include "engine/scoring/Harjoitustiedostot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct KurssiTietue {
  QString Nimi;
  std::int16_t Jaksoja = 0;
  std::int16_t Arvo1 = 0;
  std::int16_t Arvo2 = 0;
  std::array<QString, 9> Jaksot;  // 1..8; element 0 unused
  bool operator==(const KurssiTietue&) const = default;
};

namespace mYleinen {
// The course 1..6 and its section shown in the menu; the launcher, the
// exercise end and the speed game read them.
inline std::int16_t Nykyinen_luokka = 1;
inline std::int16_t Nykyinen_jakso = 1;
}  // namespace mYleinen

namespace mValikkoMain {

constexpr int Kurssien_määrä = 6;
constexpr int Jaksoja_enintään = 8;
constexpr int Harjoituksia_jaksossa = 20;

// Courses 1..6 (element 0 unused).
inline std::array<KurssiTietue, Kurssien_määrä + 1> Kurssit;

// Data + "LX.ppd", enciphered; a missing file ends the program with the
// start-up reader's box.
void Lue_kurssihakemisto();
// The same from its deciphered lines (the part after the last line break
// already left out). Lines outside the limits (a section before any
// course, a course number outside 1..6, a ninth section) are passed over.
void Lue_kurssihakemiston_rivit(const QStringList& rivit);

// The running number of section `jakso` of the current course.
std::int16_t Jakson_numero(std::int16_t jakso);
// The exercise number of exercise k (1..20) of the current section.
std::int16_t Harjoituksen_numero(std::int16_t k);

inline void Nollaa_kurssit() {
  Kurssit = {};
  mYleinen::Nykyinen_luokka = 1;
  mYleinen::Nykyinen_jakso = 1;
}

}  // namespace mValikkoMain

namespace modEAAspecial {

// The course table as read, [course 1..6][section 1..3][exercise 1..20]
// (the start-up reads the file, mHarjoitukset::Lue_KT_tiedosto).
using Kurssitaulukko_t = std::array<std::array<std::array<HarjoitusKohtaTietue, 21>, 4>, 7>;
inline Kurssitaulukko_t Kurssitaulukko;

// The flat index of a cell: (c - 1) * 60 + (s - 1) * 20 + e.
constexpr int Kohdan_indeksi(int kurssi, int jakso, int harjoitus) {
  return Kurssitaulutiedosto::Lindron_kohta(kurssi, jakso, harjoitus);
}

// The course table from the flat table (entries 1..360 at Kohdan_indeksi).
void Täytä_kurssitaulukko(const std::vector<HarjoitusKohtaTietue>& kohdat);

}  // namespace modEAAspecial
