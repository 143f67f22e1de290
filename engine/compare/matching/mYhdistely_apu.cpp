// Small services of the matching module that other exercises share.
#include "engine/compare/matching/mYhdistely.h"

#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"
#include "platform/text/vbnumbers.h"

#include <cmath>
#include <limits>

namespace mYhdistely {

QString Poista_loppuvälimerkki(QString& sana) {
  // The test for empty comes first because back() needs at least one character. Only the last
  // character is looked at, so "Ja?!" becomes "Ja?" and a lone "." becomes an empty string.
  if (!sana.isEmpty()) {
    const QChar viimeinen = sana.back();
    if (viimeinen == u'?' || viimeinen == u'!' || viimeinen == u'.' || viimeinen == u',') sana.chop(1);
  }
  return sana;
}

std::int16_t Numero_tekstistä(const QString& teksti) {
  const double arvo = platform::vb::ValOrZero(teksti);
  // The rounded value serves the range test only, made before CInt so that CInt never gets a value
  // that does not fit: 32767.4 rounds to 32767 and passes, 32767.5 rounds to 32768 and gives 0.
  const double pyöristetty = std::nearbyint(arvo);
  if (pyöristetty < std::numeric_limits<std::int16_t>::min() || pyöristetty > std::numeric_limits<std::int16_t>::max())
    return 0;
  return platform::vb::CInt(arvo);
}

Tilarivin_arvot Tilarivi(std::int16_t harjoitusnumero, std::int32_t oikein, std::int32_t väärin, const QString& aihe) {
  namespace vb = platform::vb;
  const auto& paikat = mPisteytys::Pistepaikat;
  const auto& tulokset = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
  // Slot 0 carries the run's result; without slots the line shows 0.0.
  const double tulos = paikat.empty() ? 0.0 : paikat[0].Ansaitut;
  // A number outside the results table, negative ones included, counts as a best result of 0.0 and
  // never indexes the table.
  const double paras = harjoitusnumero >= 0 && static_cast<std::size_t>(harjoitusnumero) < tulokset.size()
                           ? tulokset[static_cast<std::size_t>(harjoitusnumero)]
                           : 0.0;
  return {vb::Format(tulos, "0.0"), vb::Format(paras, "0.0"), vb::CStr(oikein), vb::CStr(väärin), aihe};
}

}  // namespace mYhdistely
