// The desktop's end of Pelvio3 from each state a lesson can end in leaves
// the pupil's register as the close of the window on show leaves it, once
// answered so as to end: nothing at the login, the session from the main
// menu or from under a window that is up, the result of an exercise left
// open, half done or finished.
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/shell/settings/frmAsetukset.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/windowtable/Demoaskeleet.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/windowtable/työpöydän_lopputesti.h"

#include "platform/text/random.h"

#include <QDir>

#include <csignal>

namespace {

using työpöydän_lopputesti::Tila;
using työpöydän_lopputesti::Tilassa;

class Pelvio3n_työpöydän_loppu : public Demokulku, public testing::WithParamInterface<Tila> {
public:
  using Demokulku::Kun_ikkuna_on_auki;
};

platform::Form* Valikko() { return platform::forms::Loaded<frmPäävalikko>(); }

// Exercise 1 (a gap-fill) from the main menu.
void Avaa_harjoitus_1() {
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(1)));
  int enter = 13;
  platform::forms::Loaded<frmPäävalikko>()->Form_KeyDown(enter, 0);
}

// Her settings window is up over the menu; its close is its cancel.
Tila Asetusikkuna() {
  return {"asetusikkuna",
          [](const Tilassa& tilassa) {
            mMain::Main();
            työpöydän_lopputesti::Aino_omin_asetuksin();
            auto* valikko = platform::forms::Loaded<frmPäävalikko>();
            ASSERT_NE(valikko, nullptr);
            testsupport::whenModalOpen(demosyöte::Ladattu<frmAsetukset>(), [&](platform::Form&) { tilassa(); });
            mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 11, *valikko);
            platform::forms::collectUnloaded();
          },
          [] { platform::forms::Loaded<frmAsetukset>()->widget()->close(); }};
}

// One exercise of each window with a wrong and a right answer given, items
// left: its back button stores the run as far as it went.
std::vector<Tila> Keskeneräiset() {
  std::vector<Tila> tilat;
  for (const demoaskel::Demoharjoitus& h : demoaskel::Ikkunoiden_harjoitukset)
    tilat.push_back(työpöydän_lopputesti::Harjoituksessa(
        "kesken_" + std::string(h.ikkuna), [](platform::Form& lomake) { demoaskel::Vastaa(lomake); },
        Pelvio3n_työpöydän_loppu::Kun_ikkuna_on_auki, [h] {
          // The same crossword in both runs.
          platform::vb::Randomize(3);
          ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(demoaskel::Valikkopolku(h)));
          int enter = 13;
          platform::forms::Loaded<frmPäävalikko>()->Form_KeyDown(enter, 0);
        }));
  return tilat;
}

TEST_P(Pelvio3n_työpöydän_loppu, jättää_rekisterin_kuten_sulku) {
  työpöydän_lopputesti::Vertaa(asennus.path(), GetParam(), Valikko);
}

INSTANTIATE_TEST_SUITE_P(Pelvio3, Pelvio3n_työpöydän_loppu,
                         testing::Values(työpöydän_lopputesti::Kirjautuminen_alussa(),
                                         työpöydän_lopputesti::Kirjautuminen_uloskirjautumisen_jälkeen(),
                                         työpöydän_lopputesti::Lopetuskysymys_uloskirjautumisen_jälkeen(),
                                         työpöydän_lopputesti::Valikossa("paavalikko"), Asetusikkuna(),
                                         työpöydän_lopputesti::Lopetusajastin(Pelvio3n_työpöydän_loppu::Kun_ikkuna_on_auki,
                                                                              Avaa_harjoitus_1)),
                         [](const testing::TestParamInfo<Tila>& i) { return i.param.nimi; });
INSTANTIATE_TEST_SUITE_P(Pelvio3_kesken, Pelvio3n_työpöydän_loppu, testing::ValuesIn(Keskeneräiset()),
                         [](const testing::TestParamInfo<Tila>& i) { return i.param.nimi; });

// Half way through the gap-fill the desktop ends the program by its
// signals, a second one at once, or by the X server's end: her run is stored.
class Pelvio3n_kesken_jätetty : public Demokulku, public testing::WithParamInterface<työpöydän_lopputesti::Loppu> {};

TEST_P(Pelvio3n_kesken_jätetty, tallentuu) {
  työpöydän_lopputesti::Päättyy_tallentaen(
      asennus.path(),
      työpöydän_lopputesti::Kesken_tarkistetun_jälkeen(Pelvio3n_työpöydän_loppu::Kun_ikkuna_on_auki, Avaa_harjoitus_1),
      GetParam(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pelvio3, Pelvio3n_kesken_jätetty, testing::ValuesIn(työpöydän_lopputesti::Loput),
                         työpöydän_lopputesti::Lopun_nimi);

// The register folder is gone (a share that dropped) and the box telling so
// is up when the desktop ends the program: the end's own save fails too,
// and says so, although the pupil has heard of it already.
TEST_F(Demokulku, epäonnistunut_tallennus_kirjataan_ilmoituksen_ollessa_auki) {
  if (testsupport::runsAsEndedProgram()) {
    mMain::Main();
    uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
    ASSERT_TRUE(QDir(asennus.path()).rename(QStringLiteral("Users"), QStringLiteral("poissa")));
    testsupport::QuestionAtState ilmoitus(QStringLiteral("oppilasrekisterin kansiota ei löydy"),
                                          [&] { testsupport::waitForDesktopEnd(asennus.path()); },
                                          platform::msgbox::Ok);
    mOppilastiedot::Tallenna_oppilastiedot();
    FAIL() << "no box";
  }
  const testsupport::EndedProgram loppu = testsupport::endBySignals({SIGTERM});
  QString miksi;
  ASSERT_TRUE(testsupport::endedWith(loppu, 0, &miksi)) << miksi.toStdString();
  EXPECT_TRUE(loppu.output.contains(QStringLiteral("Virhe!: Tietojasi ei voitu tallentaa"))) << loppu.output.toStdString();
}

}  // namespace
