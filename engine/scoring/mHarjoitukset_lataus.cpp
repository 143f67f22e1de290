// Loading the running exercise's items: an exercise set or a gap-fill
// record. Each file is parsed and deciphered in a local and replaces the
// loaded one only when whole; a missing or damaged file leaves an empty
// record, so nothing of the previous exercise is shown, scored or
// deciphered a second time.
#include "engine/scoring/mHarjoitukset.h"

#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/tuote.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

namespace mHarjoitukset {

namespace {

void Ilmoita_vioittunut(const QString& polku) {
  platform::MsgBox(QStringLiteral("Tehtävätiedosto ") + polku +
                       QStringLiteral(" on vioittunut, eikä harjoitusta voi avata.") + mMain::Rivinvaihto +
                       mMain::Rivinvaihto + QStringLiteral("Jos tiedosto on vioittunut, kopioi se CD-levyltä."),
                   platform::msgbox::OkOnly | platform::msgbox::Exclamation, QStringLiteral("Varoitus"));
}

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
    QString otsikko = Ensimmäinen_teksti(t.Parit);
    if (otsikko.isEmpty()) otsikko = Ensimmäinen_teksti(Ladattu_harjoitus.Otsikko.Aiheet);
    otsikot.append(otsikko);
  }
  // Lindro's slots carry no titles.
  mYleisetTolp::Alusta_pistepaikat(k, mTuote::On_lindro() ? QStringList() : otsikot);
}

}  // namespace

void Pura_harjoitustiedosto() { Harjoitustiedosto::Pura(Ladattu_harjoitus); }

bool Lue_harjoitustiedosto(const QString& nimi) {
  Harjoituksen_lähde = 2;
  const QString polku = nimi.contains(u'\\')
                            ? nimi
                            : mAsetukset::Kansiot.Tehtavat + mAsetukset::Tuotevakiot.Kielitunnus + nimi;
  HarjoitusTiedostoTietue luettu;
  bool onnistui = false;
  if (platform::fileExists(polku)) {
    try {
      luettu = Harjoitustiedosto::Lue(Lue_tavut(polku));
      Harjoitustiedosto::Pura(luettu);
      onnistui = true;
    } catch (const platform::RecordFormatError&) {
      Ilmoita_vioittunut(polku);
    }
  }
  Ladattu_harjoitus = onnistui ? std::move(luettu) : HarjoitusTiedostoTietue{};
  // With no items the set-up fails and no run is started.
  Alusta_pisteytys();
  return onnistui;
}

bool Lue_tht_tietue(std::int16_t n) {
  Harjoituksen_lähde = 1;
  const QString polku = mAsetukset::Kansiot.Tehtavat + mAsetukset::Tuotevakiot.Kielitunnus +
                        platform::vb::Format(n, QStringLiteral("000")) + QStringLiteral(".tht");
  AukkotehtäväTietue luettu;
  bool onnistui = false;
  if (platform::fileExists(polku)) {
    try {
      luettu = Aukkotehtävätiedosto::Lue(Lue_tavut(polku));
      basAukko::Pura_tehtävän_salaus(luettu);
      onnistui = true;
    } catch (const platform::RecordFormatError&) {
      Ilmoita_vioittunut(polku);
    }
  }
  Aukkotehtävä = onnistui ? std::move(luettu) : AukkotehtäväTietue{};
  return onnistui;
}

}  // namespace mHarjoitukset
