/*
 * Stateless calculations that turn player positions, presentation rows and sound choices into
 * times, texts, slides, clip numbers and knob places. Esitysaika makes seconds of a millisecond
 * position, and Rivit and Dia look rows up by such a time. Variantti's code is the second part of
 * Leikenumero's number. Missing or unusable input gives an empty, zero or absent result.
 */
#include "engine/help/rule/Sääntöajastus.h"

#include <cmath>

namespace Sääntöajastus {

double Esitysaika(std::int32_t sijainti, std::int32_t leikkeen_alku) {
  // Position 12345 in a clip starting at 2000 gives 1034.5, rounded to 1035, so 10.35 seconds.
  return std::round((static_cast<double>(sijainti) - leikkeen_alku) / 10.0) / 100.0;
}

Tekstirivit Rivit(const EsitysTietue* esitys, double t) {
  Tekstirivit r;
  if (!esitys) return r;
  const auto& tekstit = esitys->Tekstit;
  for (int i = 1; i <= tekstit.Yläraja(); ++i) {
    if (!tekstit.Onko(i)) continue;
    const TekstiriviTietue& rivi = tekstit[i];
    if (rivi.Alku <= t && t <= rivi.Loppu) r = {rivi.Vieras, rivi.Suomennos};
  }
  return r;
}

int Dia(const EsitysTietue* esitys, double t) {
  if (!esitys) return 0;
  const auto& diat = esitys->Diat;
  for (int n = 1; n <= diat.Yläraja(); ++n)
    if (diat.Onko(n) && diat[n].Alku <= t && t <= diat[n].Loppu) return n;
  return 0;
}

std::optional<QString> Variantti(bool taustaääni, bool ääniraita) {
  if (taustaääni && ääniraita) return QStringLiteral("03");
  if (taustaääni) return QStringLiteral("01");
  if (ääniraita) return QStringLiteral("02");
  return std::nullopt;
}

std::int32_t Leikenumero(const QString& videonumero, const QString& variantti) {
  bool ok = false;
  // The texts are joined before conversion: "7" and "03" give 703.
  const std::int32_t n = (videonumero.trimmed() + variantti).toInt(&ok);
  return ok ? n : 0;
}

std::optional<double> Liukunopeus(double radan_leveys, double nupin_leveys, std::int32_t alku, std::int32_t loppu) {
  if (loppu <= alku) return std::nullopt;
  // A track of 5200 with a knob of 200 and a clip of 10000 ms gives 500.
  return (radan_leveys - nupin_leveys) / ((loppu - alku) / 1000.0);
}

double Rajaa_nuppi(double vasen, double nupin_leveys, double radan_vasen, double radan_leveys) {
  if (vasen <= radan_vasen) return radan_vasen;
  const double oikea = radan_vasen + radan_leveys;
  if (vasen + nupin_leveys >= oikea) return oikea - nupin_leveys;
  return vasen;
}

QString Dian_nimi(const QString& videonumero, int n) {
  bool ok = false;
  const int numero = videonumero.trimmed().toInt(&ok);
  const QString kansio = ok ? QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) : videonumero.trimmed();
  return kansio + u'\\' + QString::number(n) + QStringLiteral(".jpg");
}

}  // namespace Sääntöajastus
