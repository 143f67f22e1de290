// The grade-scale and menu-style catalogues of the data folder, rebuilt each
// time the main menu loads so that files added during the run show up.
#include "engine/shell/mAsetukset.h"

#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/text/vbstrings.h"

namespace mAsetukset {

namespace {

using Nimen_lukija = QString (*)(const QString&);

void Rakenna_luettelo(std::vector<Nimetty_tiedosto>& luettelo, const QString& kuvio, Nimen_lukija lue_nimi) {
  luettelo.assign(1, {});
  const QString kansio = Kansiot.Data;
  for (const QString& nimi : platform::listFolder(kansio, kuvio)) luettelo.push_back({QString(), kansio + nimi});
  for (std::size_t i = 1; i < luettelo.size(); ++i) luettelo[i].Näyttönimi = lue_nimi(luettelo[i].Tiedostopolku);
}

mYleinen::Rivit Lue_salatut_rivit(const QString& polku) {
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, polku, QString());
  return rivit;
}

}  // namespace

void Listaa_arvosteluasteikot() {
  Rakenna_luettelo(Asteikkotiedostot, QStringLiteral("*.asr"), &Lue_asteikon_nimi);
}

void Listaa_valikkotyylit() { Rakenna_luettelo(Tyylitiedostot, QStringLiteral("*.mtk"), &Lue_valikkotyylin_nimi); }

// The first line, as it stands.
QString Lue_asteikon_nimi(const QString& polku) {
  const mYleinen::Rivit rivit = Lue_salatut_rivit(polku);
  return rivit.isEmpty() ? QString() : rivit.first();
}

// The text after the first "=" of the first line that names "NIMI" in any case.
QString Lue_valikkotyylin_nimi(const QString& polku) {
  const QString nimiavain = QStringLiteral("NIMI");
  const QString yhtäsuuri = QStringLiteral("=");
  for (const QString& rivi : Lue_salatut_rivit(polku)) {
    if (platform::vb::InStr(platform::vb::UCase(rivi), nimiavain) > 0 && platform::vb::InStr(rivi, yhtäsuuri) > 0) {
      QStringList osat;
      mYleinen::Jaa_osiin(rivi, osat, yhtäsuuri);
      return osat.size() > 1 ? platform::vb::Trim(osat.at(1)) : QString();
    }
  }
  return {};
}

}  // namespace mAsetukset
