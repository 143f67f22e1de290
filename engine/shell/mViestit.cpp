/*
 * Guards look-ups in the shared message table, because QStringList::at requires a valid index.
 */
#include "engine/shell/mViestit.h"

namespace mViestit {

QString Hae_viesti(std::int32_t numero) {
  if (numero < 0 || numero >= Viestitaulu.size()) return {};
  return Viestitaulu.at(numero);
}

void Nollaa() { Viestitaulu.clear(); }

}  // namespace mViestit
