// Lindro from its own wiring: a pupil's name and password typed faster than
// the login handles them land whole and in order, and so does a new pupil
// made from the keyboard; a name typed as soon as the login shows, or from
// the splash on, is whole, and a click on a greyed button leaves the
// keyboard in the name box.
#include "engine/login/windows/nopea_kirjoitus.h"
#include "lindro/course/Lindrokulkutesti.h"

namespace {

using Lindron_näppäilykulku = Lindrokulkutesti;

TEST_F(Lindron_näppäilykulku, nopeasti_kirjoitettu_nimi_ja_salasana_tulevat_kokonaan_ja_järjestyksessä) {
  mMain::Main();
  nopea_kirjoitus::Tarkista();
}

TEST_F(Lindron_näppäilykulku, uusi_oppilas_yhtenä_purskeena_tallentuu_nimellään_ja_salasanallaan) {
  mMain::Main();
  nopea_kirjoitus::Tarkista_uusi_oppilas();
}

TEST_F(Lindron_näppäilykulku, heti_kirjautumisen_näkyessä_kirjoitettu_nimi_tulee_kokonaan) {
  nopea_kirjoitus::Tarkista_heti_näkyvään([] { mMain::Main(); });
}

TEST_F(Lindron_näppäilykulku, aloituskuvasta_asti_kirjoitettu_nimi_tulee_kokonaan_ja_järjestyksessä) {
  nopea_kirjoitus::Tarkista_ensimmäisestä_ikkunasta([] { mMain::Main(); }, [this] {
    TearDown();
    SetUp();
  });
}

TEST_F(Lindron_näppäilykulku, harmaan_napin_napsautus_jättää_näppäimistön_nimikenttään) {
  mMain::Main();
  nopea_kirjoitus::Tarkista_harmaat_napit();
}

TEST_F(Lindron_näppäilykulku, tyhjässä_pidetyn_Returnin_aikana_kirjoitettu_nimi_ei_kirjaa_nimettömänä) {
  mMain::Main();
  nopea_kirjoitus::Tarkista_pidetty_return();
}

}  // namespace
