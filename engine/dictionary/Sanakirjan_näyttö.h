#pragma once
// What the dictionary window shows for a chosen row: the other list's
// translations, the clip numbers of the entry's sounds, the entry's picture
// number and the info line's parts. A row is shown in two passes: the
// first (from the click) rebuilds the lists, the second (100 ms after the
// last click) also writes the info line.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace mSanakirja {

// One row of the translation list: after a Finnish row, Viite is the
// translation's place in Sanaindeksi (rows from 1); after a foreign row,
// the fields and Viite come from one entry (rows from 0).
struct KäännösriviTietue {
  QString Sana, Suomennos, Taivutus, Perusmuoto, Lisätieto;
  std::int16_t Viite = 0;

  bool operator==(const KäännösriviTietue&) const = default;
};

// The arguments of the info line's writer (Inforivin_osat).
struct Inforivi {
  QString Sana, Suomennos, Taivutus, Perusmuoto, Lisätieto;
  std::int16_t Numero = 0;

  bool operator==(const Inforivi&) const = default;
};

// The translation list and the sounds of the shown entry.
struct Käännökset {
  QStringList Rivit;                         // the other list's rows
  std::vector<KäännösriviTietue> Käännösrivit;
  std::vector<std::int16_t> Äänilista{0};    // 1..n the clips; 0 carries none
  std::int16_t Kuvanumero = 0;
  // The second pass: the info line, and whether its base-form link applies
  // (the line's tooltip and the return target are then this entry).
  std::optional<Inforivi> Rivi;
  bool Perusmuotolinkki = false;
};

// A row of the Finnish list: entry e, the row's text. The foreign list
// gets the entry's translations in index order.
Käännökset Näytä_suomenkielinen_sana(std::int16_t e, const QString& valittu_rivi, bool toinen_vaihe);

// A row of the foreign list: entry e. The first pass builds the Finnish
// list from e's neighbours that are the same word; the second keeps the
// list as the first pass left it (edellinen) and writes the info line.
// Yhteyssana1, when set, puts that translation first and is used up.
Käännökset Näytä_vieras_sana(std::int16_t e, bool toinen_vaihe, const Käännökset& edellinen);

// A translation row picked while the other side is searched: its picture,
// its sound (0 none) and, for a Finnish row, its info line.
struct Käännösrivin_näyttö {
  std::int16_t Kuvanumero = 0;
  std::int16_t Ääni = 0;
  std::optional<Inforivi> Rivi;
  bool Perusmuotolinkki = false;
};
// Finnish list row k while the foreign side is searched.
Käännösrivin_näyttö Näytä_suomenkielinen_käännös(const KäännösriviTietue& rivi);
// Foreign list row k while the Finnish side is searched (rows from 1).
Käännösrivin_näyttö Näytä_vieras_käännös(const KäännösriviTietue& rivi);

// The clips a play request hands to the sentence sound, in order, with the
// mode value 1 for the last of them: the clip given, or with 0 every clip of
// the sound list.
struct Soitto {
  std::int16_t Leike = 0;
  std::int32_t Tila = 0;
  bool operator==(const Soitto&) const = default;
};
std::vector<Soitto> Soitettavat(std::int16_t ääni, const std::vector<std::int16_t>& äänilista);

// The last place of the index that holds the entry; 0 when none does.
std::int16_t Viimeinen_indeksipaikka(std::int16_t sana);

}  // namespace mSanakirja
