#pragma once
// What the frame's tests share: the start-up state of the edition, a
// screen of 12000 x 9000 twips, picture errors skipped (the tests have no
// packages unless they write them) and the frame's own state reset.
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/RAPORTTIbas.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sorvantatesti.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/helpviewer.h"

#include <QDir>

class Kehystesti : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    platform::formtesting::reset();
    MODULE1::Nollaa_kehystila();
    // The frame's tests give the dispatch and the dictionary their own
    // entries; the program's windows are the window tests' business.
    Päävalikon_tehtävät::Nollaa();
    Nollaa_koukut();
    IMAGES::Kuvavirhetila = -1;
    GLOBAL::Näyttötiedot = {12000, 9000, 800, 600};
    GLOBAL::Äänitila = -1;
    GLOBAL::Perusasetukset.PopUp_ohjeet = -1;
    GLOBAL::Alusta_tehtävätyypit();
    QDir().mkpath(kansio.file(QStringLiteral("Oppilaat")));
  }
  void TearDown() override {
    platform::formtesting::reset();
    MODULE1::Nollaa_kehystila();
    Päävalikon_tehtävät::Nollaa();
    Nollaa_koukut();
    Sorvantatesti::TearDown();
  }
  static void Nollaa_koukut() {
    Päävalikko::Näytä_sanakirja = nullptr;
    RAPORTTIbas::Tulostin = nullptr;
    platform::closeHelpFile();
  }
  // n words, the first `kuvallisia` of them with a picture.
  static void Sanat(int n, int kuvallisia) {
    std::vector<SanaTietue> sanat;
    for (int i = 0; i < n; ++i) {
      SanaTietue s = Sana(QStringLiteral("ord%1").arg(i), QStringLiteral("sana%1").arg(i));
      s.On_kuva = i < kuvallisia ? -1 : 0;
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
  }
};
