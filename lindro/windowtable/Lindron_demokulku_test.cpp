// Lindro on its demo data with its real exercise windows, from the
// program's own wiring: each exercise of the first section opens from its
// button in the window of its type, with its data found (an unexpected
// message box fails the test), and its back button brings the section menu
// back.
#include "engine/help/windows/frmPalaute.h"
#include "lindro/course/Lindrokulkutesti.h"
#include "platform/testsupport/modalwindows.h"

#include <QTimer>

namespace {

struct Lindron_harjoitus {
  int nappi;
  const char* ikkuna;
};

class Lindron_demokulku : public Lindrokulkutesti, public testing::WithParamInterface<Lindron_harjoitus> {
protected:
  void TearDown() override {
    platform::forms::unloadAll();
    platform::forms::collectUnloaded();
    Lindrokulkutesti::TearDown();
  }
  // `toimi` runs inside the exercise window's modal loop, once its load is over.
  static void Kun_ikkuna_on_auki(std::function<void(platform::Form&)> toimi) {
    testsupport::whenModalOpen(
        [] { return dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi()); }, std::move(toimi),
        500, 10, [] {
          // The screen help shows over a window at its first activation; the
          // pupil closes it.
          if (frmPalaute* ohje = platform::forms::Loaded<frmPalaute>(); ohje && ohje->isModalRunning())
            platform::forms::Unload(*ohje);
        });
  }
};

TEST_P(Lindron_demokulku, avautuu_ikkunaansa_ja_palaa_jaksoon) {
  const Lindron_harjoitus h = GetParam();
  // Sound off: the demo has no Lindro clips, and the windows go on silently.
  Lindro::frmPäävalikko* valikko = Avaa_ensimmäinen_jakso();
  ASSERT_NE(valikko, nullptr);

  QString avautui;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    avautui = lomake.Name();
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  });
  Vapauta(valikko->Nappi(h.nappi));
  platform::forms::collectUnloaded();

  EXPECT_EQ(avautui, QString::fromLatin1(h.ikkuna));
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Lindro, Lindron_demokulku,
    testing::Values(Lindron_harjoitus{1, "FrmAukko"}, Lindron_harjoitus{2, "FrmAukko"},
                    Lindron_harjoitus{3, "FrmAukko"}, Lindron_harjoitus{4, "FrmAukko"},
                    Lindron_harjoitus{5, "frmYhdistely"}, Lindron_harjoitus{9, "frmIsoristikko"}),
    [](const testing::TestParamInfo<Lindron_harjoitus>& i) { return "nappi_" + std::to_string(i.param.nappi); });

}  // namespace
