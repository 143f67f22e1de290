// Lindro's gap-fill windows take typing as soon as the pupil has closed the
// screen help that opens over them: the keyboard is in the text, where the
// first gap waits, without a click into it first.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "lindro/course/frmPäävalikko.h"

namespace {

class Lindron_aukon_kirjoitus : public Lindron_demokulku, public testing::WithParamInterface<int> {};

TEST_P(Lindron_aukon_kirjoitus, heti_avautumisen_jälkeen_menee_ensimmäiseen_aukkoon) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  Heti_kirjoitettu kirjoitettu;
  Kun_ikkuna_on_auki(Kirjoita_heti_ja_palaa(kirjoitettu));
  Vapauta(valikko->Nappi(GetParam()));
  platform::forms::collectUnloaded();

  Odota_heti_ratkaistuksi(kirjoitettu);
}

// The typing gap-fills of section 1: gap, cloze, rewriting, rule.
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_aukon_kirjoitus, testing::Values(2, 3, 7, 17),
                         [](const testing::TestParamInfo<int>& i) { return "nappi_" + std::to_string(i.param); });

}  // namespace
