#pragma once
// The start-up flow on the demo data with the login and the main menu in
// it, from the program's wiring: the fixture of the tests that go from the
// login into the menu.
#include "engine/login/windows/oletuskirjautuminen.h"
#include "engine/menu/Valikkotesti.h"
#include "engine/menu/Valikon_nollaus.h"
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
    Valikon_nollaus::Nollaa();
    valikkotesti::frmHarjoitus::Nollaa();
  }
  static void Kirjaudu() { Oletuskirjautuminen::Kirjaudu(); }
};
