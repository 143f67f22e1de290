#pragma once
// The stored result of an exercise as text: the best total of an ordinary
// exercise, or for the three parts of a "Tripla" entry the packed writing
// M "." aaa bbb ccc "1" (the mean of the done parts, then each part's code:
// its total in tenths, "100" a full 100, "000" not done).
#include <QString>

#include <array>

namespace Pakattu_tulos {

struct Osat {
  QString Alku;
  std::array<QString, 3> Koodit;
};

// The decimal writing of a stored value; a never-done 0 reads as a packed
// value with nothing done.
QString Teksti(double arvo);
// Split at the first point: the head and the three codes after it.
Osat Jaa(const QString& teksti);
// "100" is a full 100, every other code tenths.
double Koodin_arvo(const QString& koodi);
// The packed value of three codes, the head their mean over the done parts.
double Koota(const std::array<QString, 3>& koodit);
// What a stored result counts with in a mean: a packed value its head, the
// mean its done parts show, rather than the head with the codes behind the
// point (95.9509509501 would count as 96 for three parts of 95); any other
// value itself.
double Keskiarvoon(double arvo);
// The better of two stored results of one exercise: of two packed values
// each part's better code (compared as text), else the larger total; a
// never-done 0 gives the other. A tie keeps `a`.
double Parempi(double a, double b);

}  // namespace Pakattu_tulos
