// The line that tells a pupil when the program was last used.
#include "engine/login/mKirjautuminen_lomake.h"

#include "platform/text/vbnumbers.h"

#include <QStringList>

namespace mKirjautuminen {

std::optional<Viimeinen_käyttö> Viimeksi_käytetty(const QString& tallennuspäivä, const QDate& tänään) {
  if (platform::vb::Val(tallennuspäivä) == 0) return std::nullopt;
  if (tallennuspäivä == tänään.toString(QStringLiteral("dd.MM.yyyy")))
    return Viimeinen_käyttö{QStringLiteral("Käytit ohjelmaa viimeksi"), QStringLiteral("tänään.")};
  // Day, month and year separated by full stops; anything else is no date.
  const QStringList osat = tallennuspäivä.split(u'.');
  if (osat.size() != 3) return std::nullopt;
  bool ok[3] = {};
  const QDate päivä(osat[2].toInt(&ok[2]), osat[1].toInt(&ok[1]), osat[0].toInt(&ok[0]));
  if (!ok[0] || !ok[1] || !ok[2] || !päivä.isValid()) return std::nullopt;
  return Viimeinen_käyttö{QStringLiteral("Käytit ohjelmaa viimeksi:"),
                          päivä.toString(QStringLiteral("d.M.yyyy")) + QLatin1Char(' ')};
}

}  // namespace mKirjautuminen
