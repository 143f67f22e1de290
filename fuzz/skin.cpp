// Tarmelo4's skin description ("skin.ini" of a skin package): its sections
// and entries, and in each value the references and expressions the appliers
// work out.
#include "fuzz/fuzzsupport.h"
#include "platform/runtime/programend.h"
#include "platform/text/cp1252.h"
#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_lauseke.h"

namespace {
QString skinValue(SkinModule1::Olemusikkuna, const QString&, std::int16_t indeksi, const QString& ominaisuus) {
  return ominaisuus.size() % 3 == 0 ? QString() : QString::number(indeksi * 15 + 120);
}
}  // namespace

ORVI_FUZZ_TARGET(skindescription) {
  const QString text = platform::fromCp1252(input);
  try {
    SkinModule1::Kulje_kuvaus(text, [](const SkinModule1::Olemusmerkintä& m) {
      SkinModule1::Merkinnän_sovittaja(2, m.Osio);
      SkinModule1::Laske_lauseke(SkinModule1::Korvaa_viittaukset(m.Arvo, skinValue));
    });
  } catch (const platform::ProgramEnded&) {
  }
}

ORVI_FUZZ_TARGET(skinexpression) {
  SkinModule1::Laske_lauseke(SkinModule1::Korvaa_viittaukset(platform::fromCp1252(input), skinValue));
}
