#pragma once
// The engine's folders for a fuzz target: every data folder of the settings
// is the run's private folder, so a reader that builds its path from them
// finds the input there.
#include "engine/shell/mAsetukset.h"
#include "fuzz/fuzzsupport.h"

namespace fuzzsupport {

inline void engineFolders() {
  const QString& f = folder();
  mAsetukset::Kansiot = {f, f, f, f, f, f, f, f};
  if (mAsetukset::Tuotevakiot.Kielitunnus.isEmpty()) mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("ENG");
}

}  // namespace fuzzsupport
