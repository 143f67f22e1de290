/*
 * Moves pictures from the edition's packages into a reading text and clears the reader's temporary
 * files. A picture passes through Module2's store: the package read leaves it there, it is taken
 * out as a bitmap, and TX_IC places its image in the document. Failures on the way come back as
 * false.
 */
#include "textbook/book/Kuva.h"

#include "platform/files/paths.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "textbook/book/TX_IC.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Module2_äänet.h"

#include <QFile>

namespace Kuva {

bool Lisää_kuva(const QString& formaatti, const QString& tyyppi, std::int32_t numero, std::int16_t index,
                platform::RichDocument& teksti, const QString& nimi) {
  // Number 0 ends the call even when a name is given.
  if (numero == 0) return false;
  try {
    QString kohta = nimi.isEmpty() ? formaatti + tyyppi + platform::vb::Format(numero, "00000") : nimi;
    const bool wp = formaatti == u"W";
    std::int16_t paketin_numero = 0;
    // Emptied before the read as well, so that a picture left from an earlier one is not taken for
    // this one.
    Module2::Tyhjennä_luettu_kuva();
    const std::int16_t tulos = Module2::Lataa_kuva_paketista(wp ? Module2::Pakettitila::WP : Module2::Pakettitila::JV,
                                                             paketin_numero, wp ? Module2::Kuvakirjasto : Module2::Jpeg,
                                                             kohta);
    if (tulos != Module2::Ladattu) return false;
    const platform::Bitmap kuva = Module2::Hae_kuva_leikepöydältä();
    Module2::Tyhjennä_luettu_kuva();
    if (kuva.isEmpty()) return false;
    return TX_IC::Sijoita_kuva(index, teksti, kuva.image()) != 0;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

void Poista_väliaikaistiedostot() {
  const QString kansio = Module2::Temppipolku;
  if (kansio.isEmpty()) return;
  QStringList nimet = platform::listFolder(kansio, QStringLiteral("temp*.dat"));
  // These two are added unseen, hence the existence check before each removal.
  nimet << QStringLiteral("l.tmp") << QStringLiteral("snd.dat");
  for (const QString& nimi : nimet) {
    const QString polku = kansio + nimi;
    if (platform::fileExists(polku)) QFile::remove(platform::resolvePath(polku));
  }
}

}  // namespace Kuva
