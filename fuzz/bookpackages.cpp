// The textbook's packages (pictures ".azz", skins ".azp", the login package
// and the editions' packages): their tables, every entry by number, entries
// by name as text (the skin's "skin.ini", "region.ini", "sisallys.ini") and
// as pictures decoded for the windows.
#include "fuzz/fuzzsupport.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/Module2_paketit.h"

ORVI_FUZZ_TARGET(bookpackage) {
  const QString path = fuzzsupport::writeFile(QStringLiteral("Olemus.azp"), input);
  try {
    Kirjapaketti::Lue_alkuhakemisto(path);
    Kirjapaketti::Lue_loppuhakemisto(path);
    const int count = Kirjapaketti::Kohtia(path);
    for (int n = 0; n <= std::min(count, 8) + 1; ++n) {
      Kirjapaketti::Kohdan_alue(path, n);
      Kirjapaketti::Lue_kohta(path, n);
    }
    for (const char* name : {"skin.ini", "region.ini", "sisallys.ini", "kuva.jpg"}) {
      std::int16_t number = 0;
      Module2::Lue_tiedosto_paketista(Module2::Pakettitila::Olemus, number, QString::fromLatin1(name), path);
    }
    for (std::int16_t n = 1; n <= 3; ++n) {
      std::int16_t number = n;
      QString name;
      Module2::Lataa_kuva_paketista(Module2::Pakettitila::Olemus, number, Module2::Kuvakirjasto, name, path);
    }
  } catch (const platform::ProgramEnded&) {
  }
}
