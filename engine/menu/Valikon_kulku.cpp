/*
 * Fills the hooks in mMain::Vaiheet with calls into the menu module and binds one service each for
 * the toolbar and scoring. The program flow then reaches the menu through these functions alone,
 * so Kytke_kulkuun has to run before the flow takes its first menu step.
 */
#include "engine/menu/Valikon_kulku.h"

#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"

namespace mValikkoMain {

void Kytke_kulkuun() {
  auto& v = mMain::Vaiheet;
  v.Lue_tasotiedosto = [] { Lue_tasotiedosto(); };
  v.Lue_valikkotyyli = [](const QString& kansio, const QString& tiedosto) {
    // Folder and file are remembered as well as read, because the window reads Teematiedosto again
    // when it loads.
    Teemakansio = kansio;
    Teematiedosto = tiedosto;
    Lue_valikkotyyli(tiedosto, 0);
  };
  v.Lue_harjoitustyypit = [](const QString& polku) {
    Harjoitustyyppilistan_polku = polku;
    Lue_harjoitustyypit(polku);
  };
  v.Alusta_painikepalkki = [] {
    mVxPalkkiKoodi::Alusta_painikepalkki();
    PalkkiTila().Tyhjä();
    PalkkiTila().Päävalikko();
  };
  v.Näytä_päävalikko = [] {
    mVxPalkkiKoodi::Otsikkoteksti = Valikon_otsikko;
    platform::forms::Load<frmPäävalikko>().Show();
  };
  v.Sulje_päävalikko = [] { platform::forms::Unload<frmPäävalikko>(); };
  Palkin_palvelut::Valitse_valikkokohta = [](std::int16_t numero) { Valitse_valikkokohta(Valikkopolku(numero)); };
  Pisteytyksen_palvelut::Ryhmäkoodit = [] {
    QStringList koodit;
    // Rows of the grid count from 1, and a missing cell is skipped.
    for (int r = 1; r <= Solumäärä(0); ++r)
      if (const ValikkosoluTietue* solu = Solu(0, r)) koodit << solu->Teksti;
    return koodit;
  };
}

}  // namespace mValikkoMain
