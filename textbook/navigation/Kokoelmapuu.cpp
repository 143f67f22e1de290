/*
 * Takes apart and rebuilds the keys of the collection tree. In "key1.2|Verbit" the section is 1.2
 * and the heading Verbit; a key with ":" is itself a heading. The tooltip looks its section up in
 * the book.
 */
#include "textbook/navigation/Kokoelmapuu.h"

#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Värit.h"

namespace Kokoelmapuu {

QString Entryn_pykälä(const QString& avain) {
  QString pykälä = avain.mid(3);
  if (const qsizetype p = pykälä.indexOf(u'|'); p >= 0) pykälä.truncate(p);
  return pykälä;
}

QString Uusi_entryn_avain(const QString& avain, const QString& otsikko) {
  // "key1.2|Verbit" with the heading "Suku" gives "key1.2|Suku".
  return avain.left(avain.indexOf(u'|')) + u'|' + otsikko;
}

Puuvihje Vihjeteksti(const QString& avain) {
  if (avain.contains(u':')) return {QStringLiteral("Otsikko"), std::nullopt, std::nullopt};
  QString pykälä = Entryn_pykälä(avain);
  const QString otsikko = Module1::Anna_pykälän_otsikko(pykälä);
  const std::int16_t paikka = Module1::Anna_pykälän_indeksi(pykälä);
  // Added after both lookups, which take the number without the dot; chapter 1 shows as "1.".
  if (!pykälä.contains(u'.')) pykälä += u'.';
  QString teksti;
  if (paikka >= 1)
    teksti = Module2::LukijaTiedot.Näytä_numerointi != 0
                 ? pykälä + u' ' + otsikko + QStringLiteral("  § ") + QString::number(paikka)
                 : otsikko;
  return {teksti, Värit::Väriarvo(QStringLiteral("keltainen1")), Värit::Väriarvo(QStringLiteral("musta"))};
}

}  // namespace Kokoelmapuu
