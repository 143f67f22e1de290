#pragma once
// A window shape from a region file of the skin package: the reference size
// on the first line, then one polygon point "x,y" a line, stretched to the
// target's size. A file name ending in ".inv" cuts the polygon away from the
// target's rectangle; any other keeps only the polygon.
#include "platform/drawing/region.h"

#include <QPolygon>
#include <QString>
#include <optional>

namespace Regiontiedosto {

// At most this many points are read.
constexpr int Pisteitä_enintään = 10001;

struct Muoto {
  double Leveys = 0;   // reference width
  int Korkeus = 0;     // reference height
  QPolygon Pisteet;    // in reference pixels
};

// Nothing for an empty text or a reference size that is not above 0.
std::optional<Muoto> Lue(const QString& teksti);
// The points stretched to a target of w x h pixels (halves to even).
QPolygon Skaalaa(const Muoto& muoto, double w, double h);
bool On_käänteinen(const QString& tiedostonimi);
// The region of a target w x h pixels big; an inverted shape is cut from the
// rectangle 0, 0, sisä_w, sisä_h.
platform::Region Alue(const Muoto& muoto, const QString& tiedostonimi, double w, double h, int sisä_w, int sisä_h);

}  // namespace Regiontiedosto
