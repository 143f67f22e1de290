#pragma once
// Lindro on a copy of its demo install tree, every module reset, the login
// and Lindro's steps in the flow: the fixture of the tests that go from the
// login into the course menu and its exercises.
#include "lindro/course/Lindron_kulku.h"

#include "engine/dictionary/mSanakirja.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/Kirjautumisen_kulku.h"
#include "engine/login/windows/frmKirjautuminen.h"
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
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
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
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/demoinstall.h"

#include <QWidget>
#include <gtest/gtest.h>

class Lindrokulkutesti : public testing::Test {
protected:
  void SetUp() override {
    Nollaa_kaikki();
    ASSERT_TRUE(asennus.ok()) << "build the demo content first";
    mTuote::Nykyinen = Tuote::Lindro;
    mKirjautuminen::Kytke_kulkuun();
    Lindro::Kytke_kulkuun();
    frmKirjautuminen::Päävalikkoon = [] { mMain::Siirry_päävalikkoon(); };
  }
  void TearDown() override { Nollaa_kaikki(); }
  static void Nollaa_kaikki() {
    platform::formtesting::reset();
    mMain::Nollaa();
    mMain::Nollaa_kulku();
    platform::setCommandLine(QString());
    mAsetukset::Nollaa();
    basExtraIni::Nollaa();
    mYleinen::Nollaa();
    mViestit::Nollaa();
    mHarjoitukset::Nollaa();
    mPisteytys::Nollaa();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mSanakirja::Nollaa();
    mSounds::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mSendMessage::Nollaa();
    mOdotusProgress::Nollaa();
    mKuvaPaketti::Nollaa();
    mKuvaKäsittely::Nollaa();
    mValikkoMain::Nollaa();
    mValikkoMain::Nollaa_käynnistys();
    mValikkoMain::Nollaa_kurssit();
    mVxPalkkiKoodi::Nollaa();
    mVxPalkkiKutsut::Nollaa();
    Palkin_palvelut::Nollaa();
    Pisteytyksen_palvelut::Nollaa();
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  static void Kirjaudu() {
    frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
    ASSERT_NE(kirjautuminen, nullptr);
    kirjautuminen->btnOK.MouseDown(1, 0, 10, 10);
    kirjautuminen->btnOK.MouseUp(1, 0, 10, 10);
    platform::forms::collectUnloaded();
  }
  static void Vapauta(Näppäin& nappi) {
    int b = 1, s = 0;
    float x = 10, y = 10;
    nappi.Kuva().MouseMove(0, 0, 10, 10);
    nappi.Kuva().MouseDown(b, s, x, y);
    nappi.Kuva().MouseUp(b, s, x, y);
  }

  testsupport::DemoInstall asennus{QStringLiteral(ORVI_LINDRO_DIST), QStringLiteral("lindro"),
                                   {QStringLiteral("Users"), QStringLiteral("Aanet")}};
};
