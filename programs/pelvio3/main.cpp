// Pelvio3: the grammar workbook. Start-up and the data loading of the splash
// steps; the windows are not part of this build yet, so the program reports
// what it loaded and ends.
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/runtime/commandline.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

namespace {

void Näytä_tila(const QString& teksti) { std::printf("%s\n", qPrintable(teksti)); }

void Lataa_tiedot() {
  const QString data = mAsetukset::Kansiot.Data;
  Näytä_tila(QStringLiteral("Ladataan harjoitustietokanta..."));
  mHarjoitukset::Lue_KT_tiedosto();
  mSanakirja::SanakirjaKäytössä = mAsetukset::IniAsetukset.Sanakirja != 0 ? -1 : 0;
  mSanakirja::Lataa_sanakirja(Näytä_tila);
  Näytä_tila(QStringLiteral("Haetaan ääniviestit..."));
  mYleinen::Lataa_viestit();
  Näytä_tila(QStringLiteral("Haetaan kielioppiasiat..."));
  mYleisetTolp::Lue_aihehakemisto(data + QStringLiteral("index.") + mAsetukset::Tuotevakiot.Kielitunnus);
  mPisteytys::Mitoita_aiheosaaminen();
  Näytä_tila(QStringLiteral("Ladataan pisteytystiedot..."));
  mPisteytys::Lue_pisteytystaulu(data + QStringLiteral("Pisteet.qvd"));
  Näytä_tila(QStringLiteral("Ladataan palautetiedot..."));
  mYleinen::Lue_aloitustiedoston_rivit(mPisteytys::Kumupalaute, 1, data + QStringLiteral("KumuPal.qvd"), {});
  mPisteytys::Laske_palauteryhmät();
  mPisteytys::Lue_palautetekstit();
  mSounds::Alusta_harjoitustyypit();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::installWindowingServices();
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
  basAukko::Levynumero = 1;
  mAsetukset::Tuotevakiot.Versioteksti = QStringLiteral("ver 1.25 NET");
  Lataa_tiedot();
  mYleinen::Aseta_osoitin(0);
  // Sound and recording are switched off here when the machine has no device.
  mSounds::Ota_äänilaitteet_käyttöön();
  mSounds::Tutki_äänilaitteet();

  std::printf("%s %s: %d harjoitusta, %d viestiä, %d sanakirjan sanaa, %d kielioppiaihetta.\n",
              qPrintable(mAsetukset::Tuotevakiot.Ikkunaotsikko.trimmed()),
              qPrintable(mAsetukset::Tuotevakiot.Versioteksti),
              static_cast<int>(mHarjoitukset::Harjoituskohtien_määrä),
              static_cast<int>(mViestit::Viestitaulu.size()),
              static_cast<int>(mSanakirja::Vierassanat.size()),
              static_cast<int>(mYleisetTolp::Aihehakemisto.size()));
  return 0;
}
