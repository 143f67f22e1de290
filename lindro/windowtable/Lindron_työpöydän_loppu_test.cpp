// The desktop's end of Lindro from each state a lesson can end in leaves
// the pupil's register as the close of the window on show leaves it, once
// answered so as to end: nothing at the login, the session from the course
// menu and its section boards, the result of an exercise left open, half
// done or finished.
#include "engine/windowtable/työpöydän_lopputesti.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"
#include "lindro/windowtable/Lindron_vastaukset.h"
#include "platform/text/random.h"

#include <vector>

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

// One exercise of each window with a wrong and a right answer given, items
// left: its back button stores the run as far as it went.
std::vector<Tila> Keskeneräiset() {
  std::vector<Tila> tilat;
  for (const lindron_vastaukset::Lindron_harjoitus& h : lindron_vastaukset::Lindron_ikkunoiden_harjoitukset)
    tilat.push_back(työpöydän_lopputesti::Harjoituksessa(
        "kesken_" + lindron_vastaukset::Harjoituksen_tunnus(h), h.vastaa, Lindron_työpöydän_loppu::Kun_ikkuna_on_auki,
        [h] {
          auto* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
          ASSERT_NE(valikko, nullptr);
          // The same crossword and word search in both runs.
          platform::vb::Randomize(3);
          Lindron_työpöydän_loppu::Vapauta(valikko->Nappi(4 + h.jakso));
          Lindron_työpöydän_loppu::Vapauta(valikko->Nappi(h.nappi));
        }));
  return tilat;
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
                         [](const testing::TestParamInfo<Tila>& i) { return i.param.nimi; });
INSTANTIATE_TEST_SUITE_P(Lindro_kesken, Lindron_työpöydän_loppu, testing::ValuesIn(Keskeneräiset()),
                         [](const testing::TestParamInfo<Tila>& i) { return i.param.nimi; });

// Half way through the gap-fill the desktop ends the program by its
// signals, a second one at once, or by the X server's end: her run is stored.
class Lindron_kesken_jätetty : public Lindron_demokulku, public testing::WithParamInterface<työpöydän_lopputesti::Loppu> {};

TEST_P(Lindron_kesken_jätetty, tallentuu) {
  työpöydän_lopputesti::Päättyy_tallentaen(
      asennus.path(),
      työpöydän_lopputesti::Kesken_tarkistetun_jälkeen(Lindron_työpöydän_loppu::Kun_ikkuna_on_auki, Avaa_aukkotehtävä),
      GetParam(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_kesken_jätetty, testing::ValuesIn(työpöydän_lopputesti::Loput),
                         työpöydän_lopputesti::Lopun_nimi);

}  // namespace
