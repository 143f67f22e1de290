#pragma once
// The contents picture page's layout file "sisallys.ini" and its hot spots:
// load lines that create hot-spot members, sections naming controls, and
// entries for the skin's appliers; the hot spots' places kept as hundredths
// of the page so that they follow it when it changes size.
#include "textbook/skin/SkinModule1_kuvaus.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace Sisällyssivu {

// Walks the layout text in file order: luo(n) for every load line (a line
// that, in lower case, holds "load" and "="), merkintä for every entry after
// a section header. Lines end at carriage returns; line feeds are dropped.
void Kulje_asettelu(const QString& teksti, const std::function<void(std::int16_t n)>& luo,
                    const std::function<void(const SkinModule1::Olemusmerkintä&)>& merkintä);

// One hot spot as hundredths of the page: left, top, right, bottom.
struct Nappialue {
  double Vasen = 0, Ylä = 0, Oikea = 0, Ala = 0;
  bool operator==(const Nappialue&) const = default;
};

// The areas of hot spots at their places now on a page of that inner size
// (twips); a hundredth is taken to the nearest whole twip.
std::vector<Nappialue> Laske_nappialueet(const std::vector<QRectF>& paikat, double leveys, double korkeus);
// The place of a hot spot on a page of that inner size.
QRectF Sijoita(const Nappialue& alue, double leveys, double korkeus);

}  // namespace Sisällyssivu
