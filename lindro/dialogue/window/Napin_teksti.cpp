/*
 * Finds a caption size by trying whole sizes from the largest down and taking the first whose
 * width and height both fit.
 */
#include "lindro/dialogue/window/Napin_teksti.h"

#include "platform/forms/label.h"
#include "platform/runtime/textmeasurer.h"

namespace Napin_teksti {

int Suurin_koko(platform::Label& nappi, const QString& teksti, int pienin, int suurin) {
  if (pienin == 0) pienin = 8;
  if (suurin == 0) suurin = 70;
  const platform::Font& f = nappi.Font();
  const double leveys = nappi.Width() * 0.9, korkeus = nappi.Height() * 0.9;
  for (int koko = suurin; koko > pienin; --koko) {
    const platform::TextExtent mitat =
        platform::textMeasurer().measure({f.Name, static_cast<double>(koko), f.Bold, f.Italic}, teksti);
    if (mitat.width <= leveys && mitat.height <= korkeus) return koko;
  }
  // The minimum is returned unmeasured, so a long text may still overflow.
  return pienin;
}

}  // namespace Napin_teksti
