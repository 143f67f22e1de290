// Pelvio3: the grammar workbook. The wiring, then mMain::Main (the splash
// with its loading steps and the login window), then the event loop.
//
// "--aloitusraportti" runs the start-up and the splash's loading steps,
// prints what was loaded and ends (the demo data's start test).
#include "engine/dictionary/mSanakirja.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/windowtable/Pelvio3_kytkentä.h"
#include "platform/forms/programbegin.h"
#include "platform/runtime/servicepoint.h"

#include <QApplication>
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
  platform::useFinnishDates();
  platform::chooseDesktopPlatform();
  QApplication app(argc, argv);
  const bool raportti = platform::beginProgram(app).startReport;
  platform::setMissingServiceHandler(Pelvio3_kytkentä::Kirjaa_puuttuva_palvelu);
  Pelvio3_kytkentä::Kytke();

  mMain::Main();
  int tulos = 0;
  if (raportti) Tulosta_aloitusraportti();
  else tulos = app.exec();
  platform::unloadAllForms();
  return tulos;
}
