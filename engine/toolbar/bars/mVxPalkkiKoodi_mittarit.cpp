// The main menu's exercise-number field and the score gauge.
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/Palkkipiirto.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/picturebox.h"

#include <algorithm>
#include <cmath>

namespace mVxPalkkiKoodi {

void Aseta_harjoitusnumero(const QString& teksti, Palkki_ikkuna& ikkuna) {
  Painiketaulu.Harjoitusnumeroteksti = teksti;
  Piirrä_harjoitusnumero(ikkuna);
}

void Piirrä_harjoitusnumero(Palkki_ikkuna& ikkuna) {
  platform::PictureBox& palkki = ikkuna.Painikepalkki();
  Palkkipiirto::Venytä(palkki.bitmap(), Painiketaulu.Infokohteet[Infokohde::Numerokenttä].Vasen, 0, 48, 41,
                       Palkkikuvat().Infopalkki, Infopalkin_alueet::Kentän_keski);
  Palkkipiirto::Piirrä_numeroteksti(palkki);
  palkki.Refresh();
}

std::int16_t Pistemittarin_taso(float arvo, float täysi) {
  // A gauge without a full score, or a value outside 0..full, stays within
  // its fifteen lines instead of failing on the division.
  if (arvo == 0 || !(täysi > 0)) return 0;
  const float askel = täysi / 14.0f;
  const double taso = std::floor(static_cast<double>(arvo) / static_cast<double>(askel)) + 1;
  return static_cast<std::int16_t>(std::clamp(taso, 0.0, 15.0));
}

void Päivitä_pistemittari(Palkki_ikkuna& ikkuna, float arvo, float täysi) {
  Painiketaulu.Pistemittarin_taso = Pistemittarin_taso(arvo, täysi);
  Piirrä_painikepalkki(ikkuna);
}

}  // namespace mVxPalkkiKoodi
