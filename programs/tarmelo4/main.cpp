// Tarmelo4: the grammar textbook reader. The program's wiring fills its
// service points; the start form reads the settings and the command line and
// leads to the login form, and that to the reader window.
// "--aloitusraportti" reads the settings and the book of the edition, reports
// what it loaded and ends.
#include "engine/shell/basExtraIni.h"
#include "platform/forms/programbegin.h"
#include "platform/files/paths.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/ipc/programstart.h"
#include "platform/runtime/commandline.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/startup/Tarmelo4_kulku.h"
#include "textbook/wiring/Tarmelo4_kytkentä.h"
#include "platform/runtime/servicepoint.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

// Section texts of the book that can be read and are RTF.
int Luettavat_tekstit() {
  int luettavia = 0;
  for (std::size_t i = 1; i < basTiedot::Pykälät.size(); ++i)
    if (!Module1::Lue_pykälän_teksti(Module1::Anna_pykälän_tiedostonimi(basTiedot::Pykälät[i].Avain, false)).isEmpty())
      ++luettavia;
  return luettavia;
}

int Ääniä() {
  const KieliTiedostotTietue* t = Module1::Nykyiset_tiedostot();
  const QString paketti = Module2::Äänipolku + (t ? t->Äänipakettinimi : QString());
  return platform::fileExists(paketti) ? Kirjapaketti::Kohtia(paketti) : 0;
}

// The first section picture of the edition's "bwp" package.
QString Pykäläkuva() {
  std::int16_t numero = 0;
  QString nimi = QStringLiteral("WP1");
  if (Module2::Lataa_kuva_paketista(Module2::Pakettitila::WP, numero, Module2::Kuvakirjasto, nimi) != Module2::Ladattu)
    return QStringLiteral("ei kuvaa");
  const platform::Bitmap kuva = Module2::Hae_kuva_leikepöydältä();
  Module2::Tyhjennä_luettu_kuva();
  return QStringLiteral("kuva %1 x %2").arg(kuva.width()).arg(kuva.height());
}

int Aloitusraportti() {
  Module1::Lue_asetukset(!platform::commandLine().trimmed().isEmpty());
  if (basExtraIni::OhitaKirjautuminen) Module1::OhitaKirjautuminen = true;
  Module2::Aseta_kielikoodi();
  Module2::Lataa_dialogikuvat();

  const QString hakemisto = Module1::Anna_kirjan_tiedosto(QStringLiteral("koppitiedosto")).value_or(QString());
  if (!basTiedot::Lue_koppitiedosto(hakemisto)) {
    std::fprintf(stderr, "Kirjan sisällysluettelon %s lukeminen epäonnistui.\n", qPrintable(hakemisto));
    return 1;
  }
  const std::optional<bool> kohteet = Module1::Lue_kohdetiedosto();
  std::printf("Tarmelo4 %s: %d kohtaa, %d lukua, %d pykälätekstiä, %d hyppykohdetta, %d ääntä, %s, dialogikuvat %s.\n",
              qPrintable(Module1::Kieli), static_cast<int>(basTiedot::Pykälät.size()) - 1,
              static_cast<int>(basTiedot::Luvut.size()) - 1, Luettavat_tekstit(),
              kohteet.value_or(false) ? static_cast<int>(Module1::Kohteet.size()) : 0, Ääniä(),
              qPrintable(Pykäläkuva()), Module2::DialogikuvatLadattu ? "ladattu" : "puuttuvat");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::useFinnishDates();
  platform::chooseDesktopPlatform();
  QApplication app(argc, argv);
  // Started by the workbook, the start items come on standard input.
  const bool raportti = platform::beginProgram(app, platform::commandLineFromArguments).startReport;
  if (raportti) return Aloitusraportti();

  platform::setMissingServiceHandler(Tarmelo4_kytkentä::Kirjaa_puuttuva_palvelu);
  Tarmelo4_kytkentä::Kytke();
  Tarmelo4_kulku::Käynnistä(platform::commandLine());
  return app.exec();
}
