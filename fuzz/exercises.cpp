// Exercise records: the course table (".KT"), the exercise files (".eat")
// and the gap-fill records (".tht"), through the loaders the menu and the
// exercise windows call.
#include "engine/scoring/mHarjoitukset.h"
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"

ORVI_FUZZ_TARGET(coursetable) {
  fuzzsupport::engineFolders();
  fuzzsupport::writeFile(mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral(".KT"), input);
  try {
    mHarjoitukset::Lue_KT_tiedosto();
  } catch (const platform::ProgramEnded&) {
  }
}

ORVI_FUZZ_TARGET(exercise) {
  fuzzsupport::engineFolders();
  fuzzsupport::writeFile(mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral("001.eat"), input);
  try {
    mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("001.eat"));
  } catch (const platform::ProgramEnded&) {
  }
}

ORVI_FUZZ_TARGET(gapfill) {
  fuzzsupport::engineFolders();
  fuzzsupport::writeFile(mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral("001.tht"), input);
  try {
    mHarjoitukset::Lue_tht_tietue(1);
  } catch (const platform::ProgramEnded&) {
  }
}
