// The desktop's log-out or shut-down signal ends Lindro under a pupil at
// the course menu: her session is saved as the menu's exit saves it.
#include "engine/login/windows/uloskirjautumistesti.h"
#include "engine/shell/mSounds.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"

namespace {

using Lindron_uloskirjautuminen = Lindron_demokulku;

TEST_F(Lindron_uloskirjautuminen, signaali_tallentaa_oppilaan_istunnon) {
  uloskirjautumistesti::Toinen_istunto_signaalin_alla(
      asennus.path(), [] { return platform::forms::Loaded<Lindro::frmPäävalikko>() != nullptr; });
}

// The pupil answered every gap of section 1's gap-fill, and the signal
// comes while its end feedback is up: the result she is shown is hers.
TEST_F(Lindron_uloskirjautuminen, signaali_tallentaa_loppuun_tehdyn_harjoituksen_tuloksen) {
  if (testsupport::runsAsEndedProgram()) {
    mMain::Main();
    uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    Vapauta(valikko->Nappi(5));
    // The end's wait for the last clip lets time pass.
    mSounds::Aseta_tapahtumien_läpäisy([this] { äänet.kello.advance(100); });
    const QString tulokset = platform::resolvePath(mOppilastiedot::Tulostiedoston_polku());
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      auto* aukot = dynamic_cast<FrmAukko*>(&lomake);
      ASSERT_NE(aukot, nullptr);
      testsupport::whenModalOpen([] { return static_cast<platform::Form*>(platform::forms::Loaded<frmPalaute>()); },
                                 [&](platform::Form&) {
                                   ASSERT_TRUE(QFile::remove(tulokset));
                                   testsupport::waitForDesktopEnd(asennus.path(), {tulokset});
                                 });
      for (std::size_t k = 1; k < aukot->Malli().Kentät.size(); ++k) ASSERT_TRUE(Kirjoita_heti(*aukot).ratkaistu);
      for (int kerta = 0; kerta < 50; ++kerta) äänet.kello.advance(100);
      FAIL() << "no end feedback";
    });
    Vapauta(valikko->Nappi(2));
    FAIL() << "the exercise window closed before the signal";
  }
  const std::optional<OppilastuloksetTietue> tulokset = uloskirjautumistesti::Tulokset_signaalin_jälkeen();
  ASSERT_TRUE(tulokset);
  uloskirjautumistesti::Yksi_täysi_suoritus(*tulokset);
}

}  // namespace
