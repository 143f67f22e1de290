// Sorvanta3: the vocabulary trainer. The start-up sequence and its data
// loading, then the login window (or, with the fast start, the main menu).
// With --aloitusraportti it loads the vocabulary as the fast start does,
// reports what it loaded and ends.
#include "engine/shell/mSounds_alusta.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/runtime/commandline.h"
#include "platform/text/vbnumbers.h"
#include "vocabulary/choice/Kytkentä.h"
#include "vocabulary/crossword/windows/Ristikkoikkunat.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/matching/Sorvantan_tehtäväikkunat.h"
#include "vocabulary/login/FA.h"
#include "platform/forms/forms.h"
#include "platform/forms/programbegin.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VELMARO.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/startup/Vastineet.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool raportti = platform::beginProgram(app).startReport;
  mSounds::Ota_äänilaitteet_käyttöön();
  Kytke_sanatehtävät();
  Kytke_valinta_ja_sanakirja();

  Startti::Valmistele_käynnistys();
  Startti::Lataa_aloitustaulut();
  Kytke_ristikkoikkunat();
  if (!raportti) {
    if (GLOBAL::Perusasetukset.Pikalataus != 0) {
      Startti::Pikakäynnistys();
      platform::forms::Load<Päävalikko>();
    } else {
      platform::forms::Load<FA>().Show();
    }
    const int koodi = app.exec();
    VELMARO::Vapauta_resurssit();
    return koodi;
  }
  Startti::Pikakäynnistys();

  const auto aiheita = std::count_if(MODULE1::Aihepiirit.begin(), MODULE1::Aihepiirit.end(),
                                     [](const AihepiiriTietue& a) { return !a.Nimi.isEmpty(); });
  const auto viestejä = std::count_if(VIESTIT::Viestit.begin(), VIESTIT::Viestit.end(),
                                      [](const ViestiTietue& v) { return !v.Teksti.isEmpty(); });
  std::printf("%s %s: %d sanaa, %d aihepiiriä, %d viestiä, %d palautelausetta, %d vastineryhmää, %d valittua sanaa "
              "(%d kuvallista), %d sanaa aakkosjärjestyksessä.\n",
              qPrintable(GLOBAL::Ohjelman_nimi), qPrintable(GLOBAL::Versioteksti),
              static_cast<int>(MODULE1::Sanasto.size() - 1), static_cast<int>(aiheita), static_cast<int>(viestejä),
              static_cast<int>(GLOBAL::Palautelauseet.size() - 1), static_cast<int>(DISKFILE::Vastineryhmät.size()),
              static_cast<int>(MODULE1::Sanavalinta.size() - 1), static_cast<int>(MODULE1::Kuvasanamäärä),
              static_cast<int>(GLOBAL::Järjestyksen_pituus));
  VELMARO::Vapauta_resurssit();
  return 0;
}
