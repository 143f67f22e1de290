#include "engine/help/Kytkentä.h"

#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/scoring/windows/Palauteikkuna.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"

namespace mApu {

void Kytke_palvelut() {
  mPisteytys::Lataa_palauteikkuna = []() -> Palauteikkuna& { return platform::forms::Load<frmPalaute>(); };
  Palkin_palvelut::Näytä_näytön_ohje = [] { Näytä_näytön_ohje(); };
  // The gap-fill run goes on whatever the page met on its way.
  Aukon_palvelut::Näytä_aukon_apusivu = [](std::int16_t kohta, const QString& teksti, const QString& ennen,
                                           const QString& jälkeen) {
    QString sivu = teksti;
    mYleisetTolp::Ohita_virhe([&] { Näytä_aukon_apusivu(kohta, sivu, ennen, jälkeen); });
  };
  // The rule window is listed by the exercise it belongs to.
  Aukon_palvelut::Näytä_sääntö = [] { mSääntö::Näytä_sääntö(mVxPalkkiKoodi::Otsikkoteksti); };
  Aukon_palvelut::Sulje_sääntö = [] { mSääntö::Sulje_sääntö(); };
  Kytke_harjoitusikkunat();
  Kytke_ristikko();
}

}  // namespace mApu
