// Proof that a folder takes new files: one is created, written and deleted.
#include "engine/shell/mAsetukset.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"

#include <QFile>

namespace mAsetukset {

// The drawn name's file is created new in the folder, so a file that
// happens to carry the name is never emptied; such a name is drawn again.
bool Testaa_kirjoitusoikeus(const QString& kansio) {
  const QByteArray sisältö = QByteArrayLiteral("NORVALE\r\n");
  const QString nimi = mKirjautuminen::Arvo_tiedostonimi(kansio, 8, 3, 0);
  if (nimi.isEmpty()) return false;
  const QString polku = kansio + nimi;
  QFile tiedosto(platform::resolvePath(polku));
  const bool kirjoitettu = tiedosto.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) &&
                           tiedosto.write(sisältö) == sisältö.size() && tiedosto.flush();
  tiedosto.close();
  const bool poistettu = platform::removeFile(polku);
  return kirjoitettu && tiedosto.error() == QFileDevice::NoError && poistettu;
}

}  // namespace mAsetukset
