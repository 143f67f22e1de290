/*
 * Builds the shared object on the first call; later calls return it.
 */
#include "engine/toolbar/bars/Työkaluvihje.h"

cTooltip& Työkaluvihje() {
  static cTooltip vihje;
  return vihje;
}
