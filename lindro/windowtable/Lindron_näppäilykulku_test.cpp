// Lindro from its own wiring: a pupil's name and password typed faster than
// the login handles them land whole and in order, and so does a new pupil
// made from the keyboard.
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

}  // namespace
