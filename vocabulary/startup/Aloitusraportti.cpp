/*
 * Runs the start-up loading and sums up the result in one line of counts. The three Startti calls
 * must come first, because the counts are taken from the global tables they fill.
 */
#include "vocabulary/startup/Aloitusraportti.h"

#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/startup/Vastineet.h"

#include <algorithm>

namespace Aloitusraportti {

QString Lataa_ja_kerro() {
  Startti::Valmistele_käynnistys();
  Startti::Lataa_aloitustaulut();
  Startti::Pikakäynnistys();
  // Topic numbers may have gaps, so entries with a name are counted instead of the table's size.
  const auto aiheita = std::count_if(MODULE1::Aihepiirit.begin(), MODULE1::Aihepiirit.end(),
                                     [](const AihepiiriTietue& a) { return !a.Nimi.isEmpty(); });
  const auto viestejä = std::count_if(VIESTIT::Viestit.begin(), VIESTIT::Viestit.end(),
                                      [](const ViestiTietue& v) { return !v.Teksti.isEmpty(); });
  // The markers are filled in rising order, so the arguments below must keep the order of the
  // text. Where 1 is subtracted, the unused entry 0 is left out of the count.
  return QStringLiteral("%1 %2: %3 sanaa, %4 aihepiiriä, %5 viestiä, %6 palautelausetta, %7 vastineryhmää, "
                        "%8 valittua sanaa (%9 kuvallista), %10 sanaa aakkosjärjestyksessä.")
      .arg(GLOBAL::Ohjelman_nimi, GLOBAL::Versioteksti)
      .arg(static_cast<int>(MODULE1::Sanasto.size() - 1))
      .arg(static_cast<int>(aiheita))
      .arg(static_cast<int>(viestejä))
      .arg(static_cast<int>(GLOBAL::Palautelauseet.size() - 1))
      .arg(static_cast<int>(DISKFILE::Vastineryhmät.size()))
      .arg(static_cast<int>(MODULE1::Sanavalinta.size() - 1))
      .arg(static_cast<int>(MODULE1::Kuvasanamäärä))
      .arg(static_cast<int>(GLOBAL::Järjestyksen_pituus));
}

}  // namespace Aloitusraportti
