// Enciphered line files (messages, package list, grade scales, menu styles):
// the shell's line reader, and the message table read from its lines.
#include "engine/shell/mYleinen.h"
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"

ORVI_FUZZ_TARGET(lines) {
  fuzzsupport::engineFolders();
  const QString path = fuzzsupport::writeFile(QStringLiteral("viestit.qvd"), input);
  mYleinen::Rivit rivit;
  try {
    mYleinen::Lue_tiedoston_rivit(rivit, 1, path, QString());
    mYleinen::Lue_aloitustiedoston_rivit(rivit, 0, path, QString());
    mYleinen::Lataa_viestit();
  } catch (const platform::ProgramEnded&) {
  }
}
