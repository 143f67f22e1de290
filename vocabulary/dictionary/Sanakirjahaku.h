#pragma once
// The dictionary's searches over the two alphabetical orders of the whole
// vocabulary (GLOBAL::Kotijärjestys, GLOBAL::Vierasjärjestys): the first
// sort position whose word begins with the typed text, the rows of the
// list from there (equal words share one row), and the choice of a row
// with its translations and the words whose sentences and sounds go with
// it. Both searches write the rows of the last search.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace Sanakirjahaku {

enum Puoli { Suomi = 0, Vieras = 1 };

// Row r (from 0) of the last filled list stands for sort position
// Listapaikat[r + 1], the last of its run of equal words; [0] is the
// position before the first row. Index 14 is never filled: 13 rows at most.
inline std::array<std::int16_t, 15> Listapaikat{};
// The sort position of the first row of the last search.
inline std::int16_t Listan_alku = 0;

// The number of sort positions (0: no orders loaded).
std::int16_t Pituus();
// The word number at sort position p of the side; 0 outside the order.
std::int16_t Sana(Puoli puoli, int p);

// The first sort position whose word begins with the text (capitals and
// surrounding blanks ignored; on the foreign side by the collation key and
// past a leading excluded word); 0 when no word begins with it.
std::int16_t Hae(Puoli puoli, const QString& teksti);

// The rows of the list from the first match m; fills Listapaikat and
// Listan_alku.
QStringList Muodosta_rivit(Puoli puoli, std::int16_t m);

struct ValintaTietue {
  std::int16_t Valinnan_alku = 0;      // the position before the row's run
  std::int16_t Sana = 0;               // the first word of the run
  QStringList Käännökset;              // the other list's rows
  std::vector<std::int16_t> Lauseet;   // from index 1; untouched when locked
  std::vector<std::int16_t> Äänet;     // from index 1
};
// The choice of row `rivi` (its text `rivin_teksti`) of the side's list.
// With `lukittu` the sentence list is left as it is in `valinta`.
void Valitse(Puoli puoli, int rivi, const QString& rivin_teksti, bool lukittu, ValintaTietue& valinta);

// The text of the word at a sort position as the side's search takes it
// back: the trimmed Finnish or foreign word.
QString Hakusana(Puoli puoli, int p);

void Nollaa();

}  // namespace Sanakirjahaku
