#pragma once
// The titles of the score slots of an exercise set's items. A missing set
// file sets Pelvio3's slots up again from the set it has; Lindro's course
// keeps them as they were.
#include "engine/scoring/Harjoitustiedostot.h"

#include <QString>

namespace mHarjoitukset {

// The title of an item's score slot: its own first topic, else the set's;
// Lindro's slots carry none.
QString Pistepaikan_otsikko(const TehtäväTietue& tehtävä);

}  // namespace mHarjoitukset
