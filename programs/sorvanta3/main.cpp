// Sorvanta3: the vocabulary trainer. The wiring, then the start window's
// start-up and the login window (or, with the fast start, the main menu).
// With --aloitusraportti it loads the vocabulary as the fast start does,
// reports what it loaded and ends.
#include "vocabulary/login/Startti_ikkuna.h"
#include "vocabulary/startup/Aloitusraportti.h"
#include "vocabulary/startup/VELMARO.h"
#include "vocabulary/wiring/Sorvanta3_kytkentä.h"

#include "platform/forms/forms.h"
#include "platform/forms/programbegin.h"
#include "platform/runtime/servicepoint.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
  platform::useFinnishDates();
  platform::chooseDesktopPlatform();
  QApplication app(argc, argv);
  const bool raportti = platform::beginProgram(app).startReport;
  platform::setMissingServiceHandler(Sorvanta3_kytkentä::Kirjaa_puuttuva_palvelu);
  Sorvanta3_kytkentä::Kytke();
  if (raportti) {
    std::printf("%s\n", qPrintable(Aloitusraportti::Lataa_ja_kerro()));
    VELMARO::Vapauta_resurssit();
    return 0;
  }
  platform::forms::Load<Startti::Ikkuna>();
  const int koodi = app.exec();
  VELMARO::Vapauta_resurssit();
  return koodi;
}
