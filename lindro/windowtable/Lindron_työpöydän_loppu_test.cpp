// The desktop's end of Lindro from each state a lesson can end in leaves
// the pupil's register as the close of the window on show leaves it, once
// answered so as to end: nothing at the login, the session from the course
// menu and its section boards, a finished exercise's result.
#include "engine/windowtable/työpöydän_lopputesti.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"

namespace {

using työpöydän_lopputesti::Tila;

class Lindron_työpöydän_loppu : public Lindron_demokulku, public testing::WithParamInterface<Tila> {
public:
  using Lindron_demokulku::Kun_ikkuna_on_auki;
  using Lindron_demokulku::Vapauta;
};

platform::Form* Valikko() { return platform::forms::Loaded<Lindro::frmPäävalikko>(); }

// Section 1's gap-fill from the course menu.
void Avaa_aukkotehtävä() {
  auto* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  Lindron_työpöydän_loppu::Vapauta(valikko->Nappi(5));
  Lindron_työpöydän_loppu::Vapauta(valikko->Nappi(2));
}

// Aino with a look of her own at a section board of the course menu, an
// info burst on it when `tietoisku`.
Tila Jakson_taulu(const char* nimi, bool tietoisku) {
  return {nimi, [tietoisku](const työpöydän_lopputesti::Tilassa& tilassa) {
            mMain::Main();
            työpöydän_lopputesti::Aino_omin_asetuksin();
            auto* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
            ASSERT_NE(valikko, nullptr);
            Lindron_työpöydän_loppu::Vapauta(valikko->Nappi(5));
            if (tietoisku) {
              int b = 1, s = 0;
              float x = 10, y = 10;
              valikko->nBox[1]->MouseReleased(b, s, x, y);
            }
            tilassa();
          }, {}};
}

TEST_P(Lindron_työpöydän_loppu, jättää_rekisterin_kuten_sulku) {
  työpöydän_lopputesti::Vertaa(asennus.path(), GetParam(), Valikko);
}

INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_työpöydän_loppu,
                         testing::Values(työpöydän_lopputesti::Kirjautuminen_alussa(),
                                         työpöydän_lopputesti::Kirjautuminen_uloskirjautumisen_jälkeen(),
                                         työpöydän_lopputesti::Lopetuskysymys_uloskirjautumisen_jälkeen(),
                                         työpöydän_lopputesti::Valikossa("kurssivalikko"),
                                         Jakson_taulu("jakson_taulu", false), Jakson_taulu("tietoisku", true),
                                         työpöydän_lopputesti::Lopetusajastin(Lindron_työpöydän_loppu::Kun_ikkuna_on_auki,
                                                                              Avaa_aukkotehtävä)),
                         [](const testing::TestParamInfo<Tila>& i) { return std::string(i.param.nimi); });

}  // namespace
