#pragma once
// The exercise frame's helpers, the dictionary and the window lock handed
// to the exercise windows' service points, so that each window finds them
// without knowing the modules that offer them. Both products' wirings call
// it; the help pages are each product's own.
namespace mHarjoitusikkunat {

void Kytke_kehyksen_palvelut();

}  // namespace mHarjoitusikkunat
