/*
 * Checks the slot index and passes the slot's share to the toolbar's gauge.
 */
#include "lindro/games/window/Paikan_mittari.h"

#include "engine/scoring/mPisteytys.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"

namespace lindro {

void Päivitä_paikan_mittari(Palkki_ikkuna& ikkuna, int paikka) {
  const auto& paikat = mPisteytys::Pistepaikat;
  // Past this check the list has an element, so slot 0 below exists.
  if (paikka < 0 || static_cast<std::size_t>(paikka) >= paikat.size()) return;
  mVxPalkkiKoodi::Päivitä_pistemittari(ikkuna, paikat[static_cast<std::size_t>(paikka)].Jäljellä, paikat[0].Jäljellä);
}

}  // namespace lindro
