// The default pupil's password, a setting of the settings file.
#include "engine/login/mKirjautuminen_lomake.h"

#include "engine/shell/mAsetukset.h"

#include <QRegularExpression>

namespace mKirjautuminen {

// The shared section is asked first, and the target language's section only when the answer is
// "unknown". A value that is not six capital letters, Å, Ä and Ö included, counts as no default
// password.
std::optional<QString> Oletussalasana() {
  const QString avain = QStringLiteral("Oletussalasana");
  QString arvo = mAsetukset::Lue_asetus(QStringLiteral("Yhteiset"), avain);
  if (arvo == QStringLiteral("unknown")) arvo = mAsetukset::Lue_asetus(mAsetukset::Tuotevakiot.Kohdekieli, avain);
  static const QRegularExpression muoto(QStringLiteral(u"^[A-ZÅÄÖ]{6}$"));
  if (!muoto.match(arvo).hasMatch()) return std::nullopt;
  return arvo;
}

}  // namespace mKirjautuminen
