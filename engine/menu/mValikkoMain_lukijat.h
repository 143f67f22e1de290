#pragma once
// The main menu's files and the tables built from them: the level list, the
// exercise-type list, a grade scale, the menu grid, the exercise index and
// the menu paths; the menu themes and the fitting of the menu font. Every
// file is enciphered and read through the engine's line reader, which ends
// the program with its box when a file is missing.
#include "engine/menu/mValikkoMain.h"
#include "engine/shell/mYleinen.h"

#include <QString>
#include <cstdint>

namespace mValikkoMain {

// Data + Kielitunnus + Tasokirjaimet + ".PVN" into Tasolista.
void Lue_tasotiedosto();
// "ht.ht" (the whole path) into Harjoitustyyppitiedot.
void Lue_harjoitustyypit(const QString& polku);
// A grade-scale file (the whole path) into its name and Arvosanalista.
void Lue_valikkolista(const QString& polku);
// The menu grid (the whole path), then the menu font fitted.
void Lue_valikkoruudukko(const QString& polku);
// The grid file of the book and the pupil's levels: Valikkokansio, the
// book number, "_", Tasokirjaimet, ".var".
QString Valikkoruudukon_nimi();

// The same from lines already read (the readers' work; tests). A count the
// lines cannot hold ends the table where the lines end; a grid column with
// more cells than the grid has rows is cut to them.
void Lue_tasolista(const mYleinen::Rivit& rivit);
void Lue_tyyppilista(const mYleinen::Rivit& rivit);
void Lue_arvosanat(const mYleinen::Rivit& rivit);
void Lue_ruudukko(const mYleinen::Rivit& rivit);

// The course-table row of each exercise number (the later row wins).
void Luo_harjoitusindeksi();
// The menu path of each course-table row's exercise cell.
void Luo_harjoitus_valikko_vastaavuus();
// The path of one exercise number; empty when the grid lacks it.
QString Valikkopolku(std::int16_t harjoitusnumero);

// The word equals one of the list's blank-separated words (exact); an
// empty list tests against Sallitut_tasokoodit.
bool Onko_listassa(const QString& sana, const QString& lista);

// A theme file into style slot `paikka`: reset, the file's lines applied,
// every unset value completed. From lines already read (tests): the same
// without the file.
void Lue_valikkotyyli(const QString& tiedosto, std::int16_t paikka);
void Lue_valikkotyyli_riveistä(const mYleinen::Rivit& rivit, std::int16_t paikka);
// The values of a reset slot (the column width is kept).
void Nollaa_valikkotyyli(Valikkotyyli& tyyli);
// Sixteen rows of menu text fit the share of the menu area that the size
// mode gives (-1 small, 0 medium, 1 large); 8 to 14 points, stored in all
// six text styles of the current style.
void Aseta_valikkofontti(std::int16_t kokotila);

}  // namespace mValikkoMain
