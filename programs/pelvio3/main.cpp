// Pelvio3: the grammar workbook. Installs the windowing and sound services,
// fills the flow's table with the steps of the subsystems built so far and
// runs mMain::Main, then the event loop.
//
// "--aloitusraportti" runs the start-up and the splash's loading steps,
// prints what was loaded and ends (the demo data's start test).
#include "engine/dictionary/mSanakirja.h"
#include "engine/login/windows/Kirjautumisen_kulku.h"
#include "engine/menu/Valikon_kulku.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"
#include "engine/scoring/windows/mPisteytys_raportti.h"
#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/windowtable/Harjoitusikkunat.h"
#include "engine/windowtable/Harjoitusikkunoiden_palvelut.h"
#include "platform/forms/forms.h"
#include "platform/forms/programbegin.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/runtime/commandline.h"
#include "platform/text/vbnumbers.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

namespace {

void Tulosta_aloitusraportti() {
  std::printf("%s %s: %d harjoitusta, %d viestiä, %d sanakirjan sanaa, %d kielioppiaihetta.\n",
              qPrintable(mAsetukset::Tuotevakiot.Ikkunaotsikko.trimmed()),
              qPrintable(mAsetukset::Tuotevakiot.Versioteksti),
              static_cast<int>(mHarjoitukset::Harjoituskohtien_määrä),
              static_cast<int>(mViestit::Viestitaulu.size()),
              static_cast<int>(mSanakirja::Vierassanat.size()),
              static_cast<int>(mYleisetTolp::Aihehakemisto.size()));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool raportti = platform::beginProgram(app).startReport;
  mTuote::Nykyinen = Tuote::Pelvio3;
  // Sound and recording are switched off at start when the machine has no
  // device.
  mSounds::Ota_äänilaitteet_käyttöön();
  mKirjautuminen::Kytke_kulkuun();
  mValikkoMain::Kytke_kulkuun();
  mPisteytys::Kytke_loppupalaute();
  mPisteytys::Kytke_raportti();
  Palkin_palvelut::Näytä_tietoja_ohjelmasta = [] { platform::forms::Load<frmTietoja_ohjelmasta>().Show(1); };
  mHarjoitusikkunat::Rekisteröi();
  mHarjoitusikkunat::Kytke_palvelut();

  mMain::Main();
  int tulos = 0;
  // A build without the login window has nothing to show after the splash.
  if (raportti || !mMain::Vaiheet.Näytä_kirjautuminen) Tulosta_aloitusraportti();
  else tulos = app.exec();
  platform::unloadAllForms();
  return tulos;
}
