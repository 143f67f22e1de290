/*
 * Finds a numbered text by binary search and fills its placeholders from the argument parts.
 */
#include "textbook/services/basRES.h"

#include "textbook/services/basYleiset.h"

#include <algorithm>

namespace basRES {

QString Hae_teksti(std::int16_t numero, const QString& argumentit) {
  const auto& taulu = Tekstitaulu();
  const auto kohta = std::lower_bound(taulu.begin(), taulu.end(), numero,
                                      [](const Numeroitu_teksti& t, std::int16_t n) { return t.Numero < n; });
  // The search stops at the first number not below the wanted one, so a gap in the table lands on
  // another entry and must be rejected here.
  if (kohta == taulu.end() || kohta->Numero != numero) return {};
  QString teksti = QString::fromUtf16(kohta->Teksti);
  if (argumentit.isEmpty()) return teksti;
  const QStringList osat = basYleiset::Pilko(argumentit, QStringLiteral("|"));
  for (qsizetype i = 1; i <= osat.size(); ++i) teksti.replace(QLatin1Char('|') + QString::number(i), osat.at(i - 1));
  return teksti;
}

}  // namespace basRES
