// Pelvio3: the grammar workbook. Start-up up to the point the windows take
// over; the windows are not part of this build yet.
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/runtime/commandline.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::setCommandLine(app.arguments().mid(1));
  // Relative folders in the settings are relative to the program, as when a
  // shortcut starts it in its own folder.
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  // Numbers are shown as on the Finnish systems the pupils use (3,79).
  platform::vb::setRegionalLocale(QLocale(QLocale::Finnish, QLocale::Finland));

  mTuote::Nykyinen = Tuote::Pelvio3;
  mYleinen::Aseta_osoitin(11);
  platform::vb::Randomize();
  mAsetukset::Aseta_tuotevakiot();
  mAsetukset::Lue_asetukset();
  basExtraIni::Lue_ExtraIni();
  if (basExtraIni::OhitaKirjautuminen) {
    mAsetukset::IniAsetukset.Kirjautuminen = 0;
    mAsetukset::IniAsetukset.Rekisteri = 0;
  }
  mYleinen::Lue_pakettilista();
  mYleinen::Lataa_viestit();
  mYleinen::Aseta_osoitin(0);

  std::printf("%s %s: asetukset luettu (%s), %d viestiä, %d pakettia.\n",
              qPrintable(mAsetukset::Tuotevakiot.Ikkunaotsikko.trimmed()),
              qPrintable(mAsetukset::Tuotevakiot.Versioteksti), qPrintable(mAsetukset::Tuotevakiot.Inipolku),
              static_cast<int>(mViestit::Viestitaulu.size()), static_cast<int>(mYleinen::Pakettilista.size()));
  return 0;
}
