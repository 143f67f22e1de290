// The scoring and feedback tables and the grammar-topic index, read at start
// by the splash's loading steps.
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"

// The path is passed in, so this file name is free. writeFile runs as the loader's argument, so
// the input is on disk before the loader opens it.
ORVI_FUZZ_TARGET(scoringtable) {
  fuzzsupport::engineFolders();
  try {
    mPisteytys::Lue_pisteytystaulu(fuzzsupport::writeFile(QStringLiteral("pisteet.tolp"), input));
  } catch (const platform::ProgramEnded&) {
  }
}

ORVI_FUZZ_TARGET(feedback) {
  fuzzsupport::engineFolders();
  // engineFolders must run first: it sets an empty language code to ENG, and this name is built
  // from it, giving palENG.qvd.
  fuzzsupport::writeFile(QStringLiteral("pal") + mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral(".qvd"), input);
  try {
    mPisteytys::Lue_palautetekstit();
  } catch (const platform::ProgramEnded&) {
  }
}

ORVI_FUZZ_TARGET(topicindex) {
  fuzzsupport::engineFolders();
  try {
    mYleisetTolp::Lue_aihehakemisto(fuzzsupport::writeFile(QStringLiteral("index.ENG"), input));
  } catch (const platform::ProgramEnded&) {
  }
}
