// Pelvio3 from its own wiring: a pupil's name and password typed faster than
// the login handles them land whole and in order, and so does a new pupil
// made from the keyboard; a name typed as soon as the login shows, or from
// the splash on, is whole, and a click on a greyed button leaves the
// keyboard in the name box.
#include "engine/login/windows/nopea_kirjoitus.h"
#include "engine/menu/Valikkokulkutesti.h"
#include "engine/shell/mMain.h"

namespace {

using Näppäilykulku = Valikkokulkutesti;

TEST_F(Näppäilykulku, nopeasti_kirjoitettu_nimi_ja_salasana_tulevat_kokonaan_ja_järjestyksessä) {
  Aseta_kirjalinkki("0");
  mMain::Main();
  nopea_kirjoitus::Tarkista();
}

TEST_F(Näppäilykulku, uusi_oppilas_yhtenä_purskeena_tallentuu_nimellään_ja_salasanallaan) {
  Aseta_kirjalinkki("0");
  mMain::Main();
  nopea_kirjoitus::Tarkista_uusi_oppilas();
}

TEST_F(Näppäilykulku, heti_kirjautumisen_näkyessä_kirjoitettu_nimi_tulee_kokonaan) {
  Aseta_kirjalinkki("0");
  nopea_kirjoitus::Tarkista_heti_näkyvään([] { mMain::Main(); });
}

TEST_F(Näppäilykulku, aloituskuvasta_asti_kirjoitettu_nimi_tulee_kokonaan_ja_järjestyksessä) {
  Aseta_kirjalinkki("0");
  nopea_kirjoitus::Tarkista_ensimmäisestä_ikkunasta([] { mMain::Main(); }, [this] {
    TearDown();
    SetUp();
    Aseta_kirjalinkki("0");
  });
}

TEST_F(Näppäilykulku, harmaan_napin_napsautus_jättää_näppäimistön_nimikenttään) {
  Aseta_kirjalinkki("0");
  mMain::Main();
  nopea_kirjoitus::Tarkista_harmaat_napit();
}

TEST_F(Näppäilykulku, tyhjässä_pidetyn_Returnin_aikana_kirjoitettu_nimi_ei_kirjaa_nimettömänä) {
  Aseta_kirjalinkki("0");
  mMain::Main();
  nopea_kirjoitus::Tarkista_pidetty_return();
}

}  // namespace
