// Lindro: the Swedish course for young learners. Installs the windowing and
// sound services, fills the flow's table with Lindro's steps and runs
// mMain::Main, then the event loop: splash, login, course menu.
//
// "--aloitusraportti" runs the start-up and the splash's loading steps,
// prints what was loaded and ends (the demo data's start test).
#include "engine/dictionary/mSanakirja.h"
#include "engine/login/windows/Kirjautumisen_kulku.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"
#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/Lindron_kulku.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"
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

// The window of each exercise type, shown modally by the launcher; the
// types left get a notice.
void Rekisteröi_harjoitusikkunat() {
  Lindro::Harjoitusikkunat::Rekisteröi();
  Lindro::Ilmoita_puuttuvat_ikkunat();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool raportti = platform::beginProgram(app).startReport;
  mTuote::Nykyinen = Tuote::Lindro;
  mSounds::Ota_äänilaitteet_käyttöön();
  mKirjautuminen::Kytke_kulkuun();
  Lindro::Kytke_kulkuun();
  mPisteytys::Kytke_loppupalaute();
  Rekisteröi_harjoitusikkunat();
  Lindro::Harjoitusikkunat::Kytke_palvelut();

  mMain::Main();
  int tulos = 0;
  if (raportti || !mMain::Vaiheet.Näytä_kirjautuminen) Tulosta_aloitusraportti();
  else tulos = app.exec();
  platform::unloadAllForms();
  return tulos;
}
