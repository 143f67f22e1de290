/*
 * Converts lengths between twips and pixels; at 15 twips per pixel, 22 twips give 1 pixel and 23
 * give 2.
 */
#include "platform/drawing/scaleunits.h"

#include <cmath>

namespace platform {

int twipsToPixels(double twips, double twipsPerPixel) {
  return int(std::lround(twips / twipsPerPixel));
}

double pixelsToTwips(double pixels, double twipsPerPixel) { return pixels * twipsPerPixel; }

}  // namespace platform
