#pragma once
// The current exercise, set by the exercise launcher and read by every
// exercise service, and the exercise content loaded from disk: the course
// table, the exercise set and the gap-fill record of the running exercise.
#include "engine/gapfill/Aukkotehtävä.h"
#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/scoring/mYleisetTolp.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// One topic of the grammar-topic table with its sub-topics 1..500.
struct AiheTietue {
  QString Nimi;
  QString Avain;
  std::vector<TekstipariTietue> Alaaiheet;  // (name, key), index 0 = sub-topic 1
};

namespace mHarjoitukset {

// Harjoitustyyppi code; 0 while no exercise runs.
inline std::int16_t Nykyinen_tyyppi = 0;
inline std::int16_t Nykyinen_harjoitus = 0;
inline std::int16_t Nykyinen_alityyppi = 0;
// 1 A, 2 K, 3 E.
inline std::int16_t Nykyinen_taso = 0;
// 0..20.
inline std::int16_t Nykyinen_sarja = 0;
// 1 gap-fill family, 2 types 1 to 5.
inline std::int16_t Harjoitusryhmä = 0;
// Where the current items come from; the same value as Harjoitusryhmä.
inline std::int16_t& Harjoituksen_lähde = Harjoitusryhmä;
// Result group 1..20 of the current exercise.
inline std::int16_t Nykyinen_ryhmä = 0;
// Part 1..3 of a "Tripla" entry, 0 for an ordinary exercise.
inline std::int16_t Tripla_osa = 0;
inline QString Nykyinen_otsikko;
inline QString Nykyinen_paketti;
inline QString Nykyinen_aihe;
// Lindro: the running number of the section the exercise was started from.
inline std::int16_t Nykyinen_jaksonumero = 0;
// Lindro: the current exercise was loaded from a book-series exercise file
// (its word sounds are then the sentence sounds).
inline bool Kirjasarjan_harjoitus = false;

// The course table, entries 0..N (Lindro: 0..505, cells 1..360), for the
// whole run.
inline std::vector<HarjoitusKohtaTietue> Harjoituskohdat;
inline std::int32_t Harjoituskohtien_määrä = 0;
// The exercise set and the gap-fill record loaded last (plain text).
inline HarjoitusTiedostoTietue Ladattu_harjoitus;
inline AukkotehtäväTietue Aukkotehtävä;
// The topic key list (key, name); a topic's number is its position.
inline std::vector<AihehakemistoTietue>& Aiheavaimet = mYleisetTolp::Aihehakemisto;
// Topics numbered from 1 (index 0 empty).
inline std::vector<AiheTietue> Aiheet;
// Built by the main menu when it loads: the course-table row of each
// exercise number 0..the highest (0 for a number no row holds), and the
// menu path ("3.2.4.") of each row's exercise cell, empty when none.
inline std::vector<std::int16_t> Harjoitusindeksi;
inline QStringList Valikkopolut;

// Loads the course table from Data + Kielitunnus + ".KT", in Lindro its
// count-less form (Kurssitaulutiedosto::Lue_lindron); a missing or
// unreadable table shows its box, cleans up and ends the program.
void Lue_KT_tiedosto();
// Loads and deciphers an exercise set and sets up its score slots. `nimi`
// with a "\" anywhere is the whole path, else Tehtavat + Kielitunnus + nimi.
// False when the file is missing or damaged; the loaded set then stays as
// it was, and for a missing file the slots are set up from it.
bool Lue_harjoitustiedosto(const QString& nimi);
// Deciphers every text of Ladattu_harjoitus in place.
void Pura_harjoitustiedosto();
// Loads and deciphers the gap-fill record of exercise n. False when the file
// is missing or damaged; the record then stays as it was.
bool Lue_tht_tietue(std::int16_t n);
// True when `koodi` is admitted by the chosen levels (A, K, E) or, with a
// non-empty `lista`, is one of its blank-separated codes.
bool Onko_taso_valittu(const QString& koodi, const QString& lista, const std::array<bool, 3>& valitut_tasot);

// The course-table entry of an exercise number (the first one), or nullptr.
const HarjoitusKohtaTietue* Harjoituskohta(std::int16_t numero);

inline void Nollaa() {
  Nykyinen_tyyppi = 0;
  Nykyinen_harjoitus = 0;
  Nykyinen_alityyppi = 0;
  Nykyinen_taso = 0;
  Nykyinen_sarja = 0;
  Harjoitusryhmä = 0;
  Nykyinen_ryhmä = 0;
  Tripla_osa = 0;
  Nykyinen_otsikko.clear();
  Nykyinen_paketti.clear();
  Nykyinen_aihe.clear();
  Nykyinen_jaksonumero = 0;
  Kirjasarjan_harjoitus = false;
  Harjoituskohdat.clear();
  Harjoituskohtien_määrä = 0;
  Ladattu_harjoitus = {};
  Aukkotehtävä = {};
  Aiheet.clear();
  Harjoitusindeksi.clear();
  Valikkopolut.clear();
}

}  // namespace mHarjoitukset
