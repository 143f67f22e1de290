// A pupil who comes back: made on one run, she ends the program, starts it
// again from the same folder and logs in; her bars are those she had.
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/windowtable/Demokulkutesti.h"

namespace {

using Paluu = Demokulku;

TEST_F(Paluu, palaava_oppilas_saa_samat_palkit_kuin_uutena) {
  uusioppilastesti::Palaa_samoihin_palkkeihin([] { return platform::forms::Loaded<frmPäävalikko>(); },
                                              [this] {
                                                TearDown();
                                                SetUp();
                                              },
                                              mMain::Main);
}

}  // namespace
