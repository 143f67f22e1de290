/*
 * Runs the program from start-up to an open section menu inside a test, on a private copy of the
 * demo install. Each test starts from reset modules, gets the product's real wiring and then
 * replaces a few connections with its own. From there the helpers start the program, log in and
 * press menu buttons as a mouse would. Since the modules keep their state in globals, the same
 * reset runs before and after each test.
 */
#pragma once
// Lindro on a copy of its demo install tree, every module reset and the
// program's own wiring: the fixture of the tests that go from the login
// into the course menu and its exercises.
#include "lindro/course/Lindron_kulku.h"
#include "lindro/windowtable/Lindron_kytkentä.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/dictionary/windows/Sanakirjan_avaus.h"
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/scoring/windows/Palauteikkuna.h"

#include "engine/dictionary/mSanakirja.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/Kirjautumisen_kulku.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/login/windows/oletuskirjautuminen.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/startup/Kulun_nollaus.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/frmOhjelmaInfo.h"
#include "lindro/course/frmPäävalikko.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/runtime/commandline.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/servicepoint.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/demoinstall.h"

#include <QWidget>
#include <gtest/gtest.h>

// The install copy is a member, so it exists before SetUp and outlives TearDown; the modules are
// reset while their files are still there.
class Lindrokulkutesti : public testing::Test {
protected:
  void SetUp() override {
    Nollaa_kaikki();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // missing tree.
    ASSERT_TRUE(asennus.ok()) << "build the demo content first";
    // Comes after the reset, which would undo it, and before the settings below, which must have
    // the last word.
    Lindron_kytkentä::Kytke();
    // The sound devices stay out of the tests.
    mSounds::Aseta_äänipalvelut({});
    // The way from the login into the main menu; without it set, the route in
    // Avaa_ensimmäinen_jakso depends on what the wiring left here.
    frmKirjautuminen::Päävalikkoon = [] { mMain::Siirry_päävalikkoon(); };
  }
  void TearDown() override { Nollaa_kaikki(); }
  // Static and free of fixture data, so it works the same whatever state a test stopped in. A
  // module that gains global state used on this route needs its reset added here, or one test can
  // affect the next.
  static void Nollaa_kaikki() {
    Kulun_nollaus::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mKuvaKäsittely::Nollaa();
    mValikkoMain::Nollaa();
    mValikkoMain::Nollaa_käynnistys();
    mValikkoMain::Nollaa_kurssit();
    mVxPalkkiKoodi::Nollaa();
    mVxPalkkiKutsut::Nollaa();
    Palkin_palvelut::Nollaa();
    Pisteytyksen_palvelut::Nollaa();
    Harjoitusikkunan_palvelut::Nollaa();
    Ristikon_palvelut::Nollaa();
    Aukon_palvelut::Nollaa();
    Sanakirjan_palvelut::Nollaa();
    // These hooks are plain assignments with no reset function of their own in this list, so they
    // are cleared one by one.
    mPisteytys::Lataa_palauteikkuna = nullptr;
    Lindro::Näytä_nopeuspeli = nullptr;
    platform::setServiceProgram({});
    // The product is global too; tests of other fixtures in the same run would otherwise start as
    // Lindro.
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  static void Kirjaudu() { Oletuskirjautuminen::Kirjaudu(); }
  // From the start through the login into section 1 of course 1; the menu
  // (nullptr, with a failure, when it did not open).
  static Lindro::frmPäävalikko* Avaa_ensimmäinen_jakso() {
    // The order matters: start-up first, then the login, and only after that can the menu form be
    // looked up.
    mMain::Main();
    Kirjaudu();
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; the null
    // check after it does the early return.
    EXPECT_NE(valikko, nullptr);
    if (!valikko) return nullptr;
    Vapauta(valikko->Nappi(5));
    // A wrong menu state is recorded as a failure but the menu is still returned, so the calling
    // test goes on.
    EXPECT_EQ(mValikkoMain::Valikkotila, 2);
    return valikko;
  }
  // Plays a whole click at point (10, 10) of the button's picture: move with no button held, then
  // press and release with button 1. The handlers are called directly, without going through the
  // window system's event queue.
  static void Vapauta(Näppäin& nappi) {
    int b = 1, s = 0;
    float x = 10, y = 10;
    nappi.Kuva().MouseMove(0, 0, 10, 10);
    nappi.Kuva().MouseDown(b, s, x, y);
    nappi.Kuva().MouseUp(b, s, x, y);
  }

  // Built anew for each test, since the framework creates a fresh fixture object every time; files
  // one test changes in its copy do not reach the next.
  testsupport::DemoInstall asennus{QStringLiteral(ORVI_LINDRO_DIST), QStringLiteral("lindro"),
                                   {QStringLiteral("Users"), QStringLiteral("Aanet")}};
};
