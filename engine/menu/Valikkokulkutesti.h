#pragma once
// The start-up flow on the demo data with the login and the main menu in
// it, from the program's wiring: the fixture of the tests that go from the
// login into the menu.
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/menu/Valikkotesti.h"
#include "engine/shell/startup/kulkutesti.h"

class Valikkokulkutesti : public Kulkutesti {
protected:
  void SetUp() override {
    Nollaa_valikko();
    Kulkutesti::SetUp();
  }
  void TearDown() override {
    Nollaa_valikko();
    Kulkutesti::TearDown();
  }
  static void Nollaa_valikko() {
    mValikkoMain::Nollaa();
    mValikkoMain::Nollaa_käynnistys();
    mVxPalkkiKoodi::Nollaa();
    mVxPalkkiKutsut::Nollaa();
    Palkin_palvelut::Nollaa();
    valikkotesti::frmHarjoitus::Nollaa();
  }
  // The login window's OK with empty fields: the pupil register goes off and
  // the default settings take the pupil in.
  static void Kirjaudu() {
    frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
    ASSERT_NE(kirjautuminen, nullptr);
    kirjautuminen->btnOK.MouseDown(1, 0, 10, 10);
    kirjautuminen->btnOK.MouseUp(1, 0, 10, 10);
    platform::forms::collectUnloaded();
  }
};
