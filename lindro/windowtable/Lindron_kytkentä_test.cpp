// After the program's wiring no required point is empty, the end of an
// exercise records the run and closes the window, and an empty point is
// logged.
#include "lindro/windowtable/Lindron_kytkentä.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"

#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/scoring/mPisteytys.h"
#include "lindro/course/Lindrokulkutesti.h"
#include "platform/runtime/servicepoint.h"
#include "platform/testsupport/modalwindows.h"

namespace {

using Lindron_kytkentä_test = Lindrokulkutesti;

TEST_F(Lindron_kytkentä_test, yksikään_pakollinen_palvelu_ei_jää_tyhjäksi) {
  Lindron_kytkentä::Kytke();
  EXPECT_EQ(platform::serviceProgram(), "lindro");
  EXPECT_TRUE(mTuote::On_lindro());
  // Holds the names of the points still empty, so a failure prints which ones the wiring left out.
  const std::vector<std::string> tyhjät = platform::emptyRequiredPoints("lindro");
  EXPECT_TRUE(tyhjät.empty()) << ::testing::PrintToString(tyhjät);
  EXPECT_TRUE(Lindro::Näytä_nopeuspeli);
}

// The end-of-exercise timer after the last answer: the run is recorded as
// the back button would record it, the feedback shows, and the window closes
// without the pupil choosing back.
TEST_F(Lindron_kytkentä_test, harjoituksen_loppu_kirjaa_tuloksen_ja_sulkee_ikkunan) {
  Lindro::frmPäävalikko* valikko = Avaa_ensimmäinen_jakso();
  ASSERT_NE(valikko, nullptr);

  std::int16_t numero = 0;
  int palautteita = 0;
  // Starts at true so that the check after the run also fails when the step inside the window
  // never ran.
  bool apuikkuna_auki = true;
  // Set up before the press on the menu button, because the exercise is modal and the press
  // returns only once its window has closed. What the step sees is copied to the locals above,
  // since the window is gone when they are checked.
  testsupport::whenModalOpen(
      [] { return platform::forms::Loaded<frmYhdistely>(); },
      [&](platform::Form&) {
        apuikkuna_auki = mYleisetTolp::Apuikkuna_auki;
        numero = mHarjoitukset::Nykyinen_harjoitus;
        bool sakotetaan = true;
        float paino = 100.0F;
        // Gives the run something to score; the stored result is expected above 0 below.
        mPisteytys::Päivitä_pisteet(1, 7, sakotetaan, paino);
        // Screen help and end feedback are both frmPalaute, so the counting starts only here, with
        // the exercise already open and its screen help out of the way.
        testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                           [](platform::Form& f) { platform::forms::Unload(f); });
        // Called directly instead of waiting for the clock. The feedback opens and is answered
        // within this call, so the count is read after it.
        mSounds::Lopetuskello_Timer();
        palautteita = palaute.answered();
      },
      500, 10,
      [] {
        if (frmPalaute* ohje = platform::forms::Loaded<frmPalaute>(); ohje && ohje->isModalRunning())
          platform::forms::Unload(*ohje);
      });
  Vapauta(valikko->Nappi(5));
  platform::forms::collectUnloaded();

  EXPECT_FALSE(apuikkuna_auki);
  // Still 0 if the step never ran; the test stops here because the number indexes the results
  // below.
  ASSERT_GT(numero, 0);
  EXPECT_EQ(palautteita, 1);
  EXPECT_EQ(platform::forms::Loaded<frmYhdistely>(), nullptr);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  const auto& tulokset = mYleisetTolp::Oppilastulokset;
  ASSERT_LT(static_cast<std::size_t>(numero), tulokset.Suorituskerrat.size());
  // Exactly 1: a second recording of the same run as the window closes would make it 2.
  EXPECT_EQ(tulokset.Suorituskerrat[static_cast<std::size_t>(numero)], 1);
  EXPECT_GT(tulokset.Harjoitustulokset[static_cast<std::size_t>(numero)], 0);
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
}

TEST_F(Lindron_kytkentä_test, puuttuva_palvelu_kirjataan_virhelokiin) {
  mAsetukset::IniAsetukset.VirheLogi = 1;
  // Points the log at the test's own folder, where it is read back below.
  mAsetukset::Kansiot.Users = asennus.programPath() + QStringLiteral("Users\\");
  Lindron_kytkentä::Kirjaa_puuttuva_palvelu("X::Palvelu");
  const QString loki = QString::fromLatin1(asennus.read(QStringLiteral("Users/virheet.log")));
  // The leading tab is not part of the message passed on, so it shows that the log writer puts its
  // own field before it.
  EXPECT_TRUE(loki.contains(QStringLiteral("\tpuuttuva palvelu\tX::Palvelu"))) << loki.toStdString();
}

}  // namespace
