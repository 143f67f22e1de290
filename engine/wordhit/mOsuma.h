#pragma once
// The word-hit game's data: the loaded exercise becomes a list of items
// (Kohdat, from 1), and up to 15 of them, drawn at random with no two equal
// texts or pictures, become the target slots (Osumakohteet) the window
// plays from. Text labels and target pictures name a slot by its index.
#include "engine/scoring/Harjoitustiedostot.h"
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct OsumakohtaTietue {
  std::vector<TekstipariTietue> Aiheet;
  std::int16_t Lippu = 0;
  // 0 may become a target; other values (the loader leaves out 1) never.
  std::int16_t Kohdelaji = 0;
  std::int16_t Kuvanumero = 0;
  QString Teksti;
  QString Suomennos;
  std::int16_t Äänitunnus = 0;
  QString Vihje;
  QString Lisäteksti;
  bool operator==(const OsumakohtaTietue&) const = default;
};

// One target slot; an empty Teksti marks an empty slot.
struct OsumakohdeTietue {
  std::int16_t Kohta = 0;
  QString Teksti;
  QString Suomennos;
  std::int16_t Kuvanumero = 0;
  std::int16_t Äänitunnus = 0;
  QString Lisäteksti;
  QString Vihje;
  // 0 nowhere yet, 1 on a picture only, 2 in a label only, 3 both, 4 hit.
  std::int16_t Tila = 0;
  // 1: the picture given this slot loads it when it next leaves the field.
  std::int16_t Vaihda_kuva = 0;
  bool operator==(const OsumakohdeTietue&) const = default;
};

struct OsumaharjoitusTietue {
  QString Teksti;
  std::int16_t Luku1 = 0, Luku2 = 0;
  QString Aihe;
  QString Teksti2, Ohjeteksti;
  std::vector<TekstipariTietue> Aiheet;
  // Entry 0 is never filled; the items are 1..n.
  std::vector<OsumakohtaTietue> Kohdat;
};

namespace mOsuma {

namespace Tila {
constexpr std::int16_t Ei_näkyvissä = 0, Kuvassa = 1, Tekstissä = 2, Molemmissa = 3, Osuttu = 4;
}
// Instruction states of the game (Ohjetila).
constexpr std::int16_t Tekstitila = 3, Kuuntelutila = 4;
constexpr int Kohdepaikkoja = 16;

inline OsumaharjoitusTietue Osumaharjoitus;
inline std::array<OsumakohdeTietue, Kohdepaikkoja> Osumakohteet;
inline std::int16_t Osumakohteita = 0;
inline std::int16_t Osumanumero = 0;
// The texts are sentences (the course-table entry's kind is not 1).
inline bool Lausetila = false;
inline std::int16_t Ohjetila = Tekstitila;
inline std::int32_t Siirtoajastin = 0;
inline bool Siirto_käynnissä = false;
inline bool Loppupalaute_odottaa = false;

// Set by the window while it exists: refreshes its status line.
inline platform::ServicePoint<void()> Päivitä_tilarivi{"mOsuma::Päivitä_tilarivi",
                                                     platform::Optional{"set while the window exists"}};

// The header and item list emptied; the slots stay as they are.
void Alusta_osuma();
// Builds the game from mHarjoitukset::Ladattu_harjoitus; false when it is
// not a hit exercise. valinta true swaps the roles of selectors 0 and 1.
bool Lue_osumaharjoitus(bool valinta);
// Entries 1..n of Kohdat in a random order.
void Sekoita_osumakohdat();
// Lausetila from a course-table kind.
inline bool Lausetila_lajista(std::int16_t alityyppi) { return alityyppi != 1; }

void Nollaa();

}  // namespace mOsuma
