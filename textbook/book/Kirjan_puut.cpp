#include "textbook/book/Kirjan_puut.h"

namespace Kirjan_puut {

int Etsi_avain(const Navigointipuu& puu, const QString& avain) {
  for (int i = 1; i <= puu.Solmuja(); ++i)
    if (puu.Avain(i) == avain) return i;
  return 0;
}

QString Koko_polku(const Navigointipuu& puu, int i) {
  QString polku = puu.Teksti(i);
  // A tree cannot hang a node under itself, but the walk is bounded anyway.
  for (int askel = 0, ylä = Etsi_avain(puu, puu.Yläavain(i)); ylä != 0 && askel < puu.Solmuja();
       ++askel, ylä = Etsi_avain(puu, puu.Yläavain(ylä)))
    polku = puu.Teksti(ylä) + u'\\' + polku;
  return polku;
}

int Lapsia(const Navigointipuu& puu, int i) {
  const QString avain = puu.Avain(i);
  int lapsia = 0;
  for (int j = 1; j <= puu.Solmuja(); ++j)
    if (!puu.Yläavain(j).isEmpty() && puu.Yläavain(j) == avain) ++lapsia;
  return lapsia;
}

}  // namespace Kirjan_puut
