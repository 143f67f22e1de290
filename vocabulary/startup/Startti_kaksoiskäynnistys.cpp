// The single-instance guard. The original compared the titles of the
// desktop's windows; here the running edition holds the shell's instance
// lock named by its lower-cased title, so another edition (another title)
// runs beside it.
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Startti.h"

#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "platform/runtime/programend.h"
#include "platform/text/vbstrings.h"

#include <QCryptographicHash>

namespace Startti {

QString Painoksen_tunnus() {
  const QByteArray otsikko = platform::vb::LCase(platform::vb::Trim(GLOBAL::Ohjelman_nimi)).toUtf8();
  return QStringLiteral("sorvanta-") +
         QString::fromLatin1(QCryptographicHash::hash(otsikko, QCryptographicHash::Sha256).toHex().left(16));
}

void Tarkista_kaksoiskäynnistys() {
  if (mMain::Edellinen_ilmentymä(Painoksen_tunnus())) platform::endProgram(0);
}

}  // namespace Startti
