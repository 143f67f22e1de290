#pragma once
// The two-way dictionary's tables, their loaders, the collation key and the
// foreign-word look-ups. The tables are filled once at start-up and only
// read afterwards.
//
// Order of the foreign table: entries 1..n ascend by Järjestysavain of their
// word (the collation key of the word lower-cased, with a leading phrase of
// the exclusion list dropped, lower-cased again); entries with equal keys keep
// their order. The writer (Sanakirjatiedostot) sorts so; the look-ups rely on
// it.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct VierassanaTietue {
  QString Sana;
  QString Perusmuoto;
  QString Taivutus;
  QString Suomennos;
  QString Lisätieto;
  QString Kuvanumero;
  QString Äänenumero;
  std::int16_t Lippu = 0;  // -1 True, 0 False

  bool operator==(const VierassanaTietue&) const = default;
};

struct AakkostusmerkkiTietue {
  std::int16_t Käytössä = 0;  // -1: the character has a replacement
  QString Korvaus;            // as read; trimmed when used

  bool operator==(const AakkostusmerkkiTietue&) const = default;
};

// Slots by cp1252 code; 301 of them, as the table always had.
using Aakkostustaulukko = std::array<AakkostusmerkkiTietue, 301>;

namespace mSanakirja {

// Element 0 is a placeholder, never an entry; entry numbers are 1..n.
inline std::vector<VierassanaTietue> Vierassanat;
inline std::int16_t Vierassanojen_määrä = 0;
// Place 1..n in Finnish order -> entry number; element 0 a placeholder.
inline std::vector<std::int16_t> Sanaindeksi;
inline Aakkostustaulukko Aakkostus{};
// The dictionary may be used (-1) or not (0). Start-up sets it from the
// settings key "Sanakirja"; a failed load clears it.
inline std::int16_t SanakirjaKäytössä = -1;

// Entry numbers and counts are 16-bit.
constexpr int Sanoja_enintään = 32767;

QString Aakkostustaulun_nimi();  // data folder + "chr" + language + ".qor"
QString Sanastoindeksin_nimi();  // data folder + language + "sanastoINDEX.tolp"
QString Vierassanaston_nimi();   // data folder + language + "sanastoVieras.tolp"

// Fills Aakkostus from the enciphered alphabet table. A missing file leaves
// the table as it was; only for "fra" and "ger" does it show a box.
void Lataa_aakkostustaulu();
// Replace the table with the file's; a missing, short, long or corrupt file
// shows the load-error box once, clears SanakirjaKäytössä and leaves the
// table empty.
void Lataa_sanastoindeksi();
void Lataa_vieras_sanasto();

// The start-up steps of the dictionary in their order: "Alustetaan
// sanakirja...", the exclusion list and the alphabet table, then "Ladataan
// sanakirja...", the index and the foreign table. tila shows a status text
// (and lets pending events run).
void Lataa_sanakirja(const std::function<void(const QString&)>& tila);

// Entry e of Vierassanat, or an empty entry outside the table.
const VierassanaTietue& Vierassana(int e);

// The entry at Finnish place p (1..n), or 0 when the place or the entry
// number it holds lies outside the tables: a broken index never reaches
// past Vierassanat.
std::int16_t Indeksin_sana(int paikka);
// The Finnish word of the entry at Finnish place p (empty outside).
const QString& Indeksin_suomennos(int paikka);

QString Muodosta_aakkostusavain(const QString& teksti);
// The same with another table (the writer sorts with the table it writes).
QString Muodosta_aakkostusavain(const QString& teksti, const Aakkostustaulukko& taulu);
// The key the foreign table is ordered by (see above).
QString Järjestysavain(const QString& sana);
QString Järjestysavain(const QString& sana, const Aakkostustaulukko& taulu);

// The first entry whose word, trimmed and lower-cased, equals the trimmed,
// lower-cased word; 0 when there is none.
std::int16_t Etsi_vieras_numero(const QString& sana);
// The sound number of that entry, 0 for none or no sound.
std::int16_t Etsi_vieras_sana(const QString& sana);
// One field of that entry by laji (0 and 1 Suomennos, 2 Äänenumero, 3 the
// entry number, 4 Kuvanumero, 5 Lippu as "True"/"False"); "" when there is
// no such entry or laji is another number.
QString Hae_sanan_tieto(const QString& sana, std::int16_t laji);

// Tables and flag back to the values before start-up (tests).
void Nollaa();

}  // namespace mSanakirja
