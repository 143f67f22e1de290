// The desktop's log-out or shut-down signal ends Pelvio3 under a pupil at
// the main menu: her session is saved as the menu's exit saves it.
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/login/windows/uloskirjautumistesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/windowtable/Demokulkutesti.h"

namespace {

using Uloskirjautuminen = Demokulku;

TEST_F(Uloskirjautuminen, signaali_tallentaa_oppilaan_istunnon) {
  uloskirjautumistesti::Toinen_istunto_signaalin_alla(
      asennus.path(), [] { return platform::forms::Loaded<frmPäävalikko>() != nullptr; });
}

// The pupil answered every gap of exercise 1 and read its end feedback;
// the signal comes while the exercise window is still up. The result she
// was shown is hers: it is stored as the window's close would store it.
TEST_F(Uloskirjautuminen, signaali_tallentaa_loppuun_tehdyn_harjoituksen_tuloksen) {
  if (testsupport::runsAsEndedProgram()) {
    mMain::Main();
    uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
    frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    QString polku = mValikkoMain::Valikkopolku(1);
    while (polku.endsWith(u'.')) polku.chop(1);
    ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
    bool palaute_näkyi = false;
    testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                       [&](platform::Form& f) {
                                         palaute_näkyi = true;
                                         platform::forms::Unload(f);
                                       });
    const QString tulokset = platform::resolvePath(mOppilastiedot::Tulostiedoston_polku());
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      auto* aukot = dynamic_cast<FrmAukko*>(&lomake);
      ASSERT_NE(aukot, nullptr);
      for (std::size_t k = 1; k < aukot->Malli().Kentät.size() && !palaute_näkyi; ++k)
        ASSERT_TRUE(Kirjoita_heti(*aukot).ratkaistu);
      // The feedback comes once the last answer's sounds have had their time.
      for (int kerta = 0; kerta < 5 && !palaute_näkyi; ++kerta) äänet.kello.advance(5000);
      ASSERT_TRUE(palaute_näkyi);
      ASSERT_TRUE(QFile::remove(tulokset));
      testsupport::waitForDesktopEnd(asennus.path(), {tulokset});
    });
    int enter = 13;
    valikko->Form_KeyDown(enter, 0);
    FAIL() << "the exercise window closed before the signal";
  }
  const std::optional<OppilastuloksetTietue> tulokset = uloskirjautumistesti::Tulokset_signaalin_jälkeen();
  ASSERT_TRUE(tulokset);
  uloskirjautumistesti::Yksi_täysi_suoritus(*tulokset);
}

}  // namespace
