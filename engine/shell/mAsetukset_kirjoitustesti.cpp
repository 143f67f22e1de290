// Proof that a folder takes new files: one is created, written and deleted.
#include "engine/shell/mAsetukset.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"

#include <QFile>

namespace mAsetukset {

// The test file is created only when no file of its name exists, so a file
// that happens to carry the drawn name is never emptied; such a name is
// simply drawn again.
bool Testaa_kirjoitusoikeus(const QString& kansio) {
  const QByteArray sisältö = QByteArrayLiteral("NORVALE\r\n");
  for (;;) {
    const QString polku = kansio + mKirjautuminen::Arvo_tiedostonimi(8, 3, 0);
    QFile tiedosto(platform::resolvePath(polku));
    if (!tiedosto.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (platform::fileExists(polku)) continue;
      return false;
    }
    const bool kirjoitettu = tiedosto.write(sisältö) == sisältö.size() && tiedosto.flush();
    tiedosto.close();
    const bool poistettu = platform::removeFile(polku);
    return kirjoitettu && tiedosto.error() == QFileDevice::NoError && poistettu;
  }
}

}  // namespace mAsetukset
