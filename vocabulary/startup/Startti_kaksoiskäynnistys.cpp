// The single-instance guard. The original compared the titles of the
// desktop's windows; here the running edition holds the shell's instance
// claim named by its lower-cased title, so another edition (another title)
// runs beside it.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VELMARO.h"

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
  mMain::Ilmentymä ilmentymä;
  ilmentymä.Lopeta = Lopeta_tallentaen;
  if (mMain::Edellinen_ilmentymä(Painoksen_tunnus(), std::move(ilmentymä))) platform::endProgram(0);
}

void Tallenna_oppilas_lopuksi() {
  if (MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty()) return;
  MODULE1::Aseta_asetusmerkki(46, GLOBAL::Äänitila);
  MODULE1::Aseta_asetusmerkki(47, GLOBAL::Vieraslause_näkyy);
  MODULE1::Aseta_asetusmerkki(48, GLOBAL::Kotilause_näkyy);
  MODULE1::Tallenna_oppilas();
  if (GLOBAL::Harjoitustila.Tuloksia != 0 && GLOBAL::Perusasetukset.PisteidenTallennus != 0)
    MODULE1::Tallenna_tulokset();
}

void Lopeta_tallentaen() {
  VELMARO::Vapauta_resurssit();
  Tallenna_oppilas_lopuksi();
  platform::endProgram(0);
}

}  // namespace Startti
