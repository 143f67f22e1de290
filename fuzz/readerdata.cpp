// Tarmelo4's reader data (own collection, sticky notes, colourings, tree
// states): the user's file in a folder below the users folder, read as the
// textbook reads it after the log-in.
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

ORVI_FUZZ_TARGET(readerdata) {
  fuzzsupport::engineFolders();
  QDir().mkpath(fuzzsupport::folder() + QStringLiteral("T4"));
  fuzzsupport::writeFile(QStringLiteral("T4/LUKIJA.USR"), input);
  Module2::Käyttäjätiedosto = QStringLiteral("T4\\LUKIJA.USR");
  try {
    Module2::Lue_käyttäjätiedot();
  } catch (const platform::ProgramEnded&) {
  }
  Module2::LukijaTiedot = {};
}
