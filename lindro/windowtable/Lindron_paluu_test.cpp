// A pupil who comes back: made on one run, she ends the program, starts it
// again from the same folder and logs in; her bars are those she had.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/login/windows/uusioppilastesti.h"

namespace {

using Lindron_paluu = Lindron_demokulku;

TEST_F(Lindron_paluu, palaava_oppilas_saa_samat_palkit_kuin_uutena) {
  uusioppilastesti::Palaa_samoihin_palkkeihin([] { return platform::forms::Loaded<Lindro::frmPäävalikko>(); },
                                              [this] {
                                                TearDown();
                                                SetUp();
                                              },
                                              mMain::Main);
}

}  // namespace
