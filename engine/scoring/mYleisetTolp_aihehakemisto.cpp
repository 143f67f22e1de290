// The grammar-topic index: topic lines ("key name") and sub-topic lines
// (a key whose first "." comes before the first blank), numbered in file
// order into one key list.
#include "engine/scoring/Aloitusvirhe.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/text/vbstrings.h"

namespace mYleisetTolp {

void Lue_aihehakemisto(const QString& polku) {
  using namespace platform::vb;
  QString tarkistettava = polku;
  if (!mYleinen::Onko_olemassa(tarkistettava, 1)) Aloitusvirhe::Puuttuu(polku);
  const std::optional<QString> teksti = platform::decipherFile(polku);
  if (!teksti) Aloitusvirhe::Vioittunut(polku);

  std::vector<AihehakemistoTietue> avaimet(1);
  std::vector<AiheTietue> aiheet(1);
  for (QString rivi : teksti->split(u'\n')) {
    rivi = Trim(rivi.remove(u'\r'));
    if (rivi.isEmpty() || rivi.startsWith(u';')) continue;
    const int piste = InStr(rivi, QStringLiteral("."));
    const int väli = InStr(rivi, QStringLiteral(" "));
    if (väli == 0) continue;
    const QString avain = Left(rivi, väli - 1);
    const QString nimi = Trim(Mid(rivi, väli + 1));
    if (piste > 0 && piste <= väli) {
      // A sub-topic before the first topic belongs to none.
      if (aiheet.size() == 1) continue;
      AiheTietue& aihe = aiheet.back();
      if (static_cast<int>(aihe.Alaaiheet.size()) >= Alaaiheita_enintään)
        Aloitusvirhe::Vioittunut(
            polku, QStringLiteral("Aiheella %1 on yli %2 ala-aihetta.").arg(aihe.Avain).arg(Alaaiheita_enintään));
      aihe.Alaaiheet.push_back({nimi, avain});
    } else {
      aiheet.push_back({nimi, avain, {}});
    }
    avaimet.push_back({avain, nimi});
  }
  Aihehakemisto = std::move(avaimet);
  mHarjoitukset::Aiheet = std::move(aiheet);
}

}  // namespace mYleisetTolp
