#include "engine/windowtable/Harjoitusikkunat.h"

#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/dictation/window/frmSanelu.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/placement/window/Sijoittelun_avaus.h"
#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"

namespace mHarjoitusikkunat {

namespace {

// The form is freed before the menu comes back, so the next exercise loads
// a fresh one.
template <class Ikkuna>
void Näytä_modaalisena(const HarjoitusKohtaTietue&) {
  platform::forms::Load<Ikkuna>().Show(1);
  platform::forms::collectUnloaded();
}

}  // namespace

void Rekisteröi() {
  using namespace Harjoitustyyppi;
  using mValikkoMain::Rekisteröi_harjoitusikkuna;
  Rekisteröi_harjoitusikkuna(Ristikko, Näytä_modaalisena<frmIsoristikko>);
  Rekisteröi_harjoitusikkuna(Kuuntelu, Näytä_modaalisena<frmSanelu>);
  Rekisteröi_harjoitusikkuna(Järjestys, mSijoittelu::Näytä_sijoittelu);
  Rekisteröi_harjoitusikkuna(Yhdistely, Näytä_modaalisena<frmYhdistely>);
  for (std::int16_t tyyppi = Aukko; tyyppi <= Sääntö; ++tyyppi)
    Rekisteröi_harjoitusikkuna(tyyppi, Näytä_modaalisena<FrmAukko>);
}

}  // namespace mHarjoitusikkunat
