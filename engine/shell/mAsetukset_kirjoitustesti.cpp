// Proof that a folder takes new files: one is created, written and deleted.
#include "engine/shell/mAsetukset.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"

namespace mAsetukset {

// The drawn name's file is created new in the folder, so a file that
// happens to carry the name is never emptied; such a name is drawn again.
bool Testaa_kirjoitusoikeus(const QString& kansio) {
  const QByteArray sisältö = QByteArrayLiteral("NORVALE\r\n");
  const QString nimi = mKirjautuminen::Arvo_tiedostonimi(kansio, 8, 3, 0);
  if (nimi.isEmpty()) return false;
  const QString polku = kansio + nimi;
  // Written the way every save writes, so that a disk that takes no more
  // bytes fails the test as it would fail the saves.
  const bool kirjoitettu = platform::saveFileAtomically(polku, sisältö);
  const bool poistettu = platform::removeFile(polku);
  return kirjoitettu && poistettu;
}

}  // namespace mAsetukset
