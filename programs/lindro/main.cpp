// Lindro: the Swedish course for young learners. The wiring, then
// mMain::Main and the event loop: splash, login, course menu.
//
// "--aloitusraportti" runs the start-up and the splash's loading steps,
// prints what was loaded and ends (the demo data's start test).
#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/windowtable/Lindron_kytkentä.h"
#include "platform/forms/forms.h"
#include "platform/forms/programbegin.h"
#include "platform/runtime/servicepoint.h"

#include <QApplication>
#include <cstdio>

namespace {

void Tulosta_aloitusraportti() {
  int kurssit = 0, jaksot = 0;
  for (int c = 1; c <= mValikkoMain::Kurssien_määrä; ++c) {
    const KurssiTietue& k = mValikkoMain::Kurssit[static_cast<std::size_t>(c)];
    if (k.Nimi.isEmpty()) continue;
    ++kurssit;
    jaksot += k.Jaksoja;
  }
  int harjoitukset = 0;
  for (const HarjoitusKohtaTietue& k : mHarjoitukset::Harjoituskohdat)
    if (!k.Tyyppinimi.isEmpty()) ++harjoitukset;
  std::printf("%s %s: %d kurssia, %d jaksoa, %d harjoitusta, %d viestiä, %d taustakuvaa.\n",
              qPrintable(mAsetukset::Tuotevakiot.Ikkunaotsikko.trimmed()),
              qPrintable(mAsetukset::Tuotevakiot.Versioteksti), kurssit, jaksot, harjoitukset,
              static_cast<int>(mViestit::Viestitaulu.size()), static_cast<int>(mKuvaKäsittely::Kuvanimet.size()));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  platform::useFinnishDates();
  platform::chooseDesktopPlatform();
  QApplication app(argc, argv);
  const bool raportti = platform::beginProgram(app).startReport;
  platform::setMissingServiceHandler(Lindron_kytkentä::Kirjaa_puuttuva_palvelu);
  Lindron_kytkentä::Kytke();

  mMain::Main();
  int tulos = 0;
  if (raportti || !mMain::Vaiheet.Näytä_kirjautuminen) Tulosta_aloitusraportti();
  else tulos = app.exec();
  platform::unloadAllForms();
  return tulos;
}
