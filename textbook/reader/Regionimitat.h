#pragma once
// The skin's "region.ini": the rectangle of the reading page in the units of
// a reference size; the contents page and the page container are placed by
// it in proportion to the window.
#include <QString>
#include <cstdint>

struct RegionimitatTietue {
  std::int32_t x = 0, y = 0;  // reference width and height
  std::int32_t Leveys = 0, Korkeus = 0, Vasen = 0, Ylä = 0;
  bool Tyhjä() const { return x == 0 && y == 0 && Leveys == 0 && Korkeus == 0; }
};

namespace Regionimitat {

inline RegionimitatTietue Mitat;

// Reads "region.ini" of the chosen skin package into Mitat. Lines end at
// carriage returns; the keys of every named section count, the last one
// wins, and a value the text does not give keeps what it was. A missing or
// empty entry stores nothing and is no failure; false after a value beyond
// 32 bits or too many lines (what was stored before stays).
bool Lue_regionit();
// The same from the entry's text.
bool Lue_regionit(const QString& teksti);

}  // namespace Regionimitat
