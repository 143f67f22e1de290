#pragma once
// Shared set-up of the scoring tests: every piece of program-wide state
// reset, folders inside a temporary folder, the Swedish workbook's codes.
#include "engine/gapfill/Koetaulukko.h"
#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Koekansio.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

class Pisteytystesti : public testing::Test {
protected:
  testsupport::TempFolder kansio;

  void SetUp() override {
    Nollaa_kaikki();
    Aseta_koekansio(kansio);
    mAsetukset::Kansiot.Tehtavat = kansio.programPath() + QStringLiteral("Tehtavat\\");
    mAsetukset::Kansiot.Users = kansio.programPath() + QStringLiteral("Users\\");
    // The gauge and the saving belong to the window and the pupil records; a
    // test that watches them replaces these.
    Pisteytyksen_palvelut::Päivitä_pistemittari = [](float, float) {};
    Pisteytyksen_palvelut::Tallenna_oppilastiedot = [] {};
  }
  void TearDown() override { Nollaa_kaikki(); }

  static void Nollaa_kaikki() {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mAsetukset::Nollaa();
    mHarjoitukset::Nollaa();
    mPisteytys::Nollaa();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mKäyttäjäasetukset::Nollaa();
    Pisteytyksen_palvelut::Nollaa();
  }

  // A file in the temporary folder by its folder-relative name.
  void Kirjoita(const QString& suhteellinen, const QByteArray& tavut) const { kansio.write(suhteellinen, tavut); }
};
