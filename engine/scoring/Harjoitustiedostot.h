#pragma once
// The course table and the exercise sets: record types and their file form.
// Course-table texts are stored plain; every text of an exercise set is
// stored enciphered, each as its own buffer.
#include "engine/gapfill/Tietuetaulukko.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {
class RecordReader;
}

struct HarjoitusKohtaTietue {
  QString Ryhmäkoodi;
  QString Teksti2;  // not used by the engine
  QString Otsikko;
  std::int16_t Numero = 0;
  QString Tasokoodi;   // A, AK, KA, K, KE, EK or E
  QString Tyyppinimi;  // turned into a Harjoitustyyppi name by the launcher
  std::int16_t Alityyppi = 0;
  std::int16_t Alityyppi_aukko = 0;
  std::int16_t Alityyppi_cloze = 0;
  std::int16_t Alityyppi_valinta = 0;
  QString Merkki;
  bool operator==(const HarjoitusKohtaTietue&) const = default;
};

struct TekstipariTietue {
  QString Teksti1;
  QString Teksti2;
  bool operator==(const TekstipariTietue&) const = default;
};

struct TehtäväriviTietue {
  QString Teksti1, Teksti2, Teksti3, Teksti4, Teksti5;
  std::int16_t Luku = 0;
  bool operator==(const TehtäväriviTietue&) const = default;
};

struct TehtävätekstiTietue {
  QString Teksti1, Teksti2, Teksti3, Teksti4;
  bool operator==(const TehtävätekstiTietue&) const = default;
};

struct TekstikoodiTietue {
  QString Teksti;
  std::int16_t Koodi = 0;
  bool operator==(const TekstikoodiTietue&) const = default;
};

struct HarjoitusOtsikkoTietue {
  std::int16_t Varalla1 = 0;
  QString Teksti2;
  QString Teksti3;
  std::int16_t Luku4 = 0;
  std::int16_t Luku5 = 0;
  QByteArray Varalla6 = QByteArray(6, '\0');
  QString Tyyppinimi;  // lower case, e.g. "yhdistely"
  QString Tyyppiteksti;
  Tietuetaulukko<TekstipariTietue> Aiheet;  // element 0 gives the default item title
  QString Teksti10;
  QString Teksti11;
  bool operator==(const HarjoitusOtsikkoTietue&) const = default;
};

struct TehtäväTietue {
  Tietuetaulukko<TehtäväriviTietue> Rivit;
  TehtävätekstiTietue Tehtäväteksti;
  QString Teksti;
  Tietuetaulukko<TekstikoodiTietue> Tekstikoodit;
  std::int16_t Luku1 = 0;
  std::int16_t Luku2 = 0;
  std::int16_t Luku3 = 0;
  std::int16_t Pisteytysmerkki = 0;  // 1: the item is not scored
  Tietuetaulukko<TekstipariTietue> Parit;  // element 0's first text is the item's title
  bool operator==(const TehtäväTietue&) const = default;
};

struct HarjoitusTiedostoTietue {
  HarjoitusOtsikkoTietue Otsikko;
  Tietuetaulukko<TehtäväTietue> Tehtävät;  // items 1 to the last; element 0 is ignored
  bool operator==(const HarjoitusTiedostoTietue&) const = default;
};

namespace Kurssitaulutiedosto {
// Entries 0..N of a ".KT" file (a 32-bit count N, then N + 1 entries).
// Throws platform::RecordFormatError on a negative count, a short file or
// bytes after the last entry.
std::vector<HarjoitusKohtaTietue> Lue(const QByteArray& tavut);
// One entry at the reader.
HarjoitusKohtaTietue Lue_kohta(platform::RecordReader& r);
// Needs at least entry 0 (N = size - 1).
QByteArray Kirjoita(const std::vector<HarjoitusKohtaTietue>& kohdat);

// Lindro's course table: no count, exactly 360 records, one a cell of 6
// courses x 3 sections x 20 exercises, the course varying fastest, then the
// section, then the exercise. In memory the cells are entries 1..360 of a
// flat table of 506 at Lindron_kohta; entry 0 and 361..505 stay empty.
constexpr int Lindron_tietueita = 360;
constexpr int Lindron_kohtia = 506;
// The flat entry of course c, section s, exercise e.
constexpr int Lindron_kohta(int c, int s, int e) { return (c - 1) * 60 + (s - 1) * 20 + e; }
// The flat entry of the file's record r (0..359).
constexpr int Lindron_tietueen_kohta(int r) { return Lindron_kohta(r % 6 + 1, (r / 6) % 3 + 1, r / 18 + 1); }
// Entries 0..505 from the file. A file that ends between records leaves the
// rest empty; a record cut inside, or bytes after the 360th, throw
// platform::RecordFormatError naming the record.
std::vector<HarjoitusKohtaTietue> Lue_lindron(const QByteArray& tavut);
// The 360 records of entries 1..360 in the file's order. Throws
// platform::RecordFormatError when an entry outside the cells is not empty.
QByteArray Kirjoita_lindron(const std::vector<HarjoitusKohtaTietue>& kohdat);
}  // namespace Kurssitaulutiedosto

namespace Harjoitustiedosto {
// Parses an ".eat" file as stored (texts still enciphered). Throws
// platform::RecordFormatError on a short, long or corrupt file.
HarjoitusTiedostoTietue Lue(const QByteArray& tavut);
QByteArray Kirjoita(const HarjoitusTiedostoTietue& harjoitus);
// Deciphers, or enciphers for writing, every text at every level in place.
void Pura(HarjoitusTiedostoTietue& harjoitus);
void Salaa(HarjoitusTiedostoTietue& harjoitus);
}  // namespace Harjoitustiedosto
