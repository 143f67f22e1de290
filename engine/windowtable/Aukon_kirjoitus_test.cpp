// A gap-fill window takes typing as soon as it is up: the keyboard is in
// the text, where the first gap waits, without a click into it first.
#include "engine/help/windows/frmPalaute.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/windowtable/Demokulkutesti.h"

namespace {

class Aukon_kirjoitus : public Demokulku, public testing::WithParamInterface<std::int16_t> {};

TEST_P(Aukon_kirjoitus, heti_avautumisen_jälkeen_menee_ensimmäiseen_aukkoon) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  QString polku = mValikkoMain::Valikkopolku(GetParam());
  while (polku.endsWith(u'.')) polku.chop(1);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  Heti_kirjoitettu kirjoitettu;
  Kun_ikkuna_on_auki(Kirjoita_heti_ja_palaa(kirjoitettu));
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();

  Odota_heti_ratkaistuksi(kirjoitettu);
}

// The typing gap-fills of the demo menu: gap, cloze, cloze with pictures,
// and the rule exercise after its presentation.
INSTANTIATE_TEST_SUITE_P(Pelvio3, Aukon_kirjoitus, testing::Values(1, 2, 12, 14),
                         [](const testing::TestParamInfo<std::int16_t>& i) {
                           return "harjoitus_" + std::to_string(i.param);
                         });

}  // namespace
