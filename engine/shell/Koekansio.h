#pragma once
// For the engine's file tests: the Swedish workbook's language code and its
// data folder inside the test's temporary folder.
#include "engine/shell/mAsetukset.h"
#include "platform/testsupport/tempfolder.h"

inline void Aseta_koekansio(const testsupport::TempFolder& kansio) {
  mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("SWE");
  mAsetukset::Kansiot.Data = kansio.programPath() + QStringLiteral("Data\\");
}
