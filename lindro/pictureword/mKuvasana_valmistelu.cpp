// What the picture-word window prepares before its layout: the gap
// sentences of kind 2 and the limit of pictured items in kinds 4 and 5.
#include "lindro/pictureword/mKuvasana.h"

#include "engine/scoring/mHarjoitukset.h"

namespace lindro::mKuvasana {

void Muodosta_aukkolauseet() {
  for (KuvasanakohdeTietue& e : Kohteet) {
    e.Sanateksti.remove(u'|');
    const qsizetype p1 = e.Sana.indexOf(u'|');
    const qsizetype p2 = e.Sana.lastIndexOf(u'|');
    // A sentence without two marks is itself the word.
    if (p1 < 0 || p1 == p2) continue;
    const QString lause = e.Sana;
    e.Sana = lause.mid(p1 + 1, p2 - p1 - 1);
    e.Kuvateksti = lause.left(p1) + QStringLiteral(" _ ") + lause.mid(p2 + 1);
  }
}

void Muodosta_Sovellus45_sisältö() {
  Kuvalliset = 0;
  Kuvattomat = 0;
  const int raja = mHarjoitukset::Nykyinen_alityyppi == 4 ? 25 : 16;
  for (KuvasanakohdeTietue& e : Kohteet) {
    if (e.Sana.isEmpty()) continue;
    if (e.Kuvanumero != 0 && Kuvalliset < raja) {
      ++Kuvalliset;
    } else {
      ++Kuvattomat;
      e.Kuvanumero = 0;
    }
  }
}

}  // namespace lindro::mKuvasana
