#pragma once
// Captions of Lindro's buttons while they are plain labels: the largest
// caption size at which a text fits 90 % of a face, as Lindro's own button
// control finds it, measured with a label's font.
#include <QString>

namespace platform {
class Label;
}

namespace Napin_teksti {

// Between `pienin` and `suurin` (8 and 70 when 0); the label's own size is
// left as it was.
int Suurin_koko(platform::Label& nappi, const QString& teksti, int pienin, int suurin);

}  // namespace Napin_teksti
