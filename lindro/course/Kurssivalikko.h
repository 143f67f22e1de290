#pragma once
// The rules of Lindro's course and section menus without the window: the
// pupil's result of a section's exercise, a section's statistics and
// grade, the trophy, the texts of the info line, the section pictures,
// the info-burst number, the ring of exercise buttons and the words of the
// section list.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct HarjoitusKohtaTietue;

namespace Kurssivalikko {

// The grade of a value: the text of the first limit of the scale (in file
// order) that is at least the value; empty when none is.
QString Arvosana(double arvo);

// The stored result of an exercise number rounded, halves to even; 0 for
// a number the results do not hold.
std::int32_t Tulos(std::int16_t harjoitusnumero);
// The course table's entry of exercise e of section s of course c; an
// empty entry outside courses 1..6, sections 1..3 and exercises 1..20 (the
// course index may name more sections than the table holds).
const HarjoitusKohtaTietue& Kurssin_kohta(int kurssi, int jakso, int harjoitus);
// Its exercise number (0 outside the table).
std::int16_t Harjoitusnumero(int kurssi, int jakso, int harjoitus);

struct Jakson_tilasto {
  std::int16_t Tehdyt = 0;
  std::int32_t Keskiarvo = 0;
  QString Arvosana;
  bool operator==(const Jakson_tilasto&) const = default;
};
Jakson_tilasto Tilasto(int kurssi, int jakso);
// The same from the 20 rounded results (tests).
Jakson_tilasto Tilasto(const std::vector<std::int32_t>& tulokset);

// "Pokaali1.jpg".."Pokaali3.jpg" for a section with all 20 done, else empty.
QString Pokaali(const Jakson_tilasto& tilasto);

// "Ruotsi01.jpg" for course 1 section 1 .. "Ruotsi18.jpg".
QString Jaksokuva(int kurssi, int jakso);
// 361 for course 1 section 1 .. 378 for course 6 section 3, else 0.
std::int32_t Tietoiskun_numero(int kurssi, int jakso);

// The info line over exercise button k of the section menu, and over
// section button of section s of the course menu.
QString Harjoituksen_infoteksti(const QString& otsikko, const QString& tyyppinimi, std::int32_t tulos);
QString Jakson_infoteksti(int jakso, const QString& arvosana, std::int16_t tehdyt);

// The top left corner (pixels) of exercise button e (1..20) in the ring of
// a menu area W x H: clockwise from the top left corner.
QPointF Renkaan_paikka(int harjoitus, double W, double H);

// A section name's words, a one-digit number joined to the word before it.
QStringList Jakson_sanat(const QString& nimi);

// A section's grade padded to three characters for the section info.
QString Kolmimerkkinen(const QString& arvosana);

}  // namespace Kurssivalikko
