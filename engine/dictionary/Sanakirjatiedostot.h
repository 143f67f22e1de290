#pragma once
// The dictionary's files in byte form: the Finnish index and the foreign
// table (each a dynamic array record: 16-bit dimension count 1, 32-bit count
// n + 1, 32-bit lower bound 0, then elements 0..n), the enciphered alphabet
// table ("c=replacement" lines). Readers take
// their bytes as untrusted and throw platform::RecordFormatError; writers
// build the bytes that the loaders read back.
#include "engine/dictionary/mSanakirja.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace Sanakirjatiedostot {

// Elements 0..n; at least element 0, at most Sanoja_enintään places.
std::vector<std::int16_t> Lue_sanastoindeksi(const QByteArray& tavut);
std::vector<VierassanaTietue> Lue_vieras_sanasto(const QByteArray& tavut);
QByteArray Kirjoita_sanastoindeksi(const std::vector<std::int16_t>& indeksi);
QByteArray Kirjoita_vieras_sanasto(const std::vector<VierassanaTietue>& sanat);

// The plain alphabet table applied over a table: lines at CR LF, each line's
// remaining CR and LF removed, a line of exactly one "=" sets the slot of
// its first character; a later line overwrites an earlier one.
void Lue_aakkostusrivit(const QString& teksti, Aakkostustaulukko& taulu);
// Enciphered lines "character=replacement", each ending in CR LF. A line
// that would not read back (a character outside cp1252, a "=" or a line
// break in the replacement) throws RecordFormatError.
QByteArray Kirjoita_aakkostustaulu(const std::vector<std::pair<QChar, QString>>& korvaukset);
// The slots in use as (character, replacement), by code (for dumps).
std::vector<std::pair<QChar, QString>> Aakkostuksen_korvaukset(const Aakkostustaulukko& taulu);

// A whole dictionary from its entries in any order, with the alphabet table
// and exclusion list it is sorted by.
struct Sanakirja {
  std::vector<VierassanaTietue> Vierassanat;  // element 0 the placeholder
  std::vector<std::int16_t> Sanaindeksi;      // element 0 the placeholder
};
// Sorts the foreign entries by mSanakirja::Järjestysavain (stable) and builds
// the Finnish index (trimmed, lower-cased Suomennos, stable). More than
// Sanoja_enintään entries throws RecordFormatError.
Sanakirja Rakenna(const std::vector<VierassanaTietue>& sanat, const Aakkostustaulukko& aakkostus,
                  const QStringList& poikkeuslista);

}  // namespace Sanakirjatiedostot
