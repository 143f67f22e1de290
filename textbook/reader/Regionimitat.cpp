#include "textbook/reader/Regionimitat.h"

#include "textbook/services/Module2_paketit.h"
#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_luvut.h"

namespace Regionimitat {

bool Lue_regionit(const QString& teksti) {
  if (teksti.trimmed().isEmpty()) return false;
  RegionimitatTietue uusi;
  SkinModule1::Kulje_kuvaus(teksti, [&](const SkinModule1::Olemusmerkintä& m) {
    if (m.Osio.compare(u"region", Qt::CaseInsensitive) != 0) return;
    const QString avain = m.Ominaisuus.toLower();
    const std::int32_t arvo = SkinModule1::Kokonaisluku(m.Arvo);
    if (avain == u"x") uusi.x = arvo;
    else if (avain == u"y") uusi.y = arvo;
    else if (avain == u"width") uusi.Leveys = arvo;
    else if (avain == u"height") uusi.Korkeus = arvo;
    else if (avain == u"left") uusi.Vasen = arvo;
    else if (avain == u"top") uusi.Ylä = arvo;
  });
  Mitat = uusi;
  return true;
}

bool Lue_regionit() {
  std::int16_t numero = 0;
  return Lue_regionit(Module2::Lue_tiedosto_paketista(Module2::Pakettitila::Olemus, numero, QStringLiteral("region.ini")));
}

}  // namespace Regionimitat
