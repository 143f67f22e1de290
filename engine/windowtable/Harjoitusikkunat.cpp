#include "engine/windowtable/Harjoitusikkunat.h"

#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/dictation/window/frmSanelu.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/placement/window/Sijoittelun_avaus.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds.h"
#include "engine/wordhit/mOsuma.h"
#include "engine/wordhit/window/frmOsuma.h"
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

// The word-hit window takes its exercise and its sentence mode from the cell.
void Näytä_osuma(const HarjoitusKohtaTietue& kohta) {
  mOsuma::Osumanumero = mHarjoitukset::Nykyinen_harjoitus;
  mOsuma::Lausetila = mOsuma::Lausetila_lajista(kohta.Alityyppi);
  Näytä_modaalisena<frmOsuma>(kohta);
}

}  // namespace

void Rekisteröi() {
  using namespace Harjoitustyyppi;
  using mValikkoMain::Rekisteröi_harjoitusikkuna;
  Rekisteröi_harjoitusikkuna(Osuma, Näytä_osuma);
  Rekisteröi_harjoitusikkuna(Ristikko, Näytä_modaalisena<frmIsoristikko>);
  Rekisteröi_harjoitusikkuna(Kuuntelu, Näytä_modaalisena<frmSanelu>);
  Rekisteröi_harjoitusikkuna(Järjestys, mSijoittelu::Näytä_sijoittelu);
  Rekisteröi_harjoitusikkuna(Yhdistely, Näytä_modaalisena<frmYhdistely>);
  for (std::int16_t tyyppi = Aukko; tyyppi <= Sääntö; ++tyyppi)
    Rekisteröi_harjoitusikkuna(tyyppi, Näytä_modaalisena<FrmAukko>);
}

}  // namespace mHarjoitusikkunat
