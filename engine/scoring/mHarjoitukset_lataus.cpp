// Loading the running exercise's items: an exercise set or a gap-fill
// record. Each file is parsed and deciphered in a local and replaces the
// loaded one only when whole. A missing file leaves the loaded record as it
// was (already plain, so it is not deciphered again); Pelvio3 sets a set's
// score slots up from it, Lindro keeps them; a damaged one leaves record and
// slots as they were.
// Neither says anything: the caller decides.
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mHarjoitukset_otsikot.h"

#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/text/vbnumbers.h"

namespace mHarjoitukset {

namespace {

// The bytes of an existing exercise file; one that cannot be read counts
// as damaged.
QByteArray Lue_tavut(const QString& polku) {
  std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) throw platform::RecordFormatError(QStringLiteral("the file cannot be read"));
  return *tavut;
}

QString Ensimmäinen_teksti(const Tietuetaulukko<TekstipariTietue>& parit) {
  return parit.Onko(0) ? parit[0].Teksti1 : QString();
}

// Counts the scored items and sets up their slots with their titles.
void Alusta_pisteytys() {
  QStringList otsikot{QString()};
  std::int16_t k = 0;
  const auto& tehtävät = Ladattu_harjoitus.Tehtävät;
  for (int j = std::max(1, tehtävät.Alaraja); j <= tehtävät.Yläraja(); ++j) {
    const TehtäväTietue& t = tehtävät[j];
    if (t.Pisteytysmerkki == 1) continue;
    ++k;
    otsikot.append(Pistepaikan_otsikko(t));
  }
  mYleisetTolp::Alusta_pistepaikat(k, mTuote::On_lindro() ? QStringList() : otsikot);
}

}  // namespace

QString Pistepaikan_otsikko(const TehtäväTietue& t) {
  if (mTuote::On_lindro()) return {};
  QString otsikko = Ensimmäinen_teksti(t.Parit);
  if (otsikko.isEmpty()) otsikko = Ensimmäinen_teksti(Ladattu_harjoitus.Otsikko.Aiheet);
  return otsikko;
}

void Pura_harjoitustiedosto() { Harjoitustiedosto::Pura(Ladattu_harjoitus); }

bool Lue_harjoitustiedosto(const QString& nimi) {
  Harjoituksen_lähde = 2;
  const QString polku = nimi.contains(u'\\')
                            ? nimi
                            : mAsetukset::Kansiot.Tehtavat + mAsetukset::Tuotevakiot.Kielitunnus + nimi;
  if (platform::fileExists(polku)) {
    try {
      HarjoitusTiedostoTietue luettu = Harjoitustiedosto::Lue(Lue_tavut(polku));
      Harjoitustiedosto::Pura(luettu);
      Ladattu_harjoitus = std::move(luettu);
    } catch (const platform::RecordFormatError&) {
      // The load ends here: no slots are set up.
      return false;
    }
    Alusta_pisteytys();
    return true;
  }
  // Pelvio3 sets the slots up again from the set it has; Lindro's course
  // keeps them as they were.
  if (!mTuote::On_lindro()) Alusta_pisteytys();
  return false;
}

bool Lue_tht_tietue(std::int16_t n) {
  Harjoituksen_lähde = 1;
  const QString polku = mAsetukset::Kansiot.Tehtavat + mAsetukset::Tuotevakiot.Kielitunnus +
                        platform::vb::Format(n, QStringLiteral("000")) + QStringLiteral(".tht");
  if (!platform::fileExists(polku)) return false;
  try {
    AukkotehtäväTietue luettu = Aukkotehtävätiedosto::Lue(Lue_tavut(polku));
    basAukko::Pura_tehtävän_salaus(luettu);
    Aukkotehtävä = std::move(luettu);
  } catch (const platform::RecordFormatError&) {
    return false;
  }
  return true;
}

}  // namespace mHarjoitukset
