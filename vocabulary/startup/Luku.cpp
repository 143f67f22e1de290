#include "vocabulary/startup/Luku.h"

#include "platform/text/vbnumbers.h"

namespace GLOBAL {

double Alkuluku(const QString& teksti) {
  qsizetype i = 0;
  while (i < teksti.size() && teksti.at(i) == u' ') ++i;
  const qsizetype alku = i;
  if (i < teksti.size() && (teksti.at(i) == u'-' || teksti.at(i) == u'+')) ++i;
  bool numeroita = false;
  bool piste = false;
  for (; i < teksti.size(); ++i) {
    const QChar c = teksti.at(i);
    if (c >= u'0' && c <= u'9') {
      numeroita = true;
    } else if (c == u'.' && !piste) {
      piste = true;
    } else {
      break;
    }
  }
  // A sign or point alone, as in "-.", is no number; "12.5.3" is cut to "12.5".
  if (!numeroita) return 0;
  return teksti.mid(alku, i - alku).toDouble();
}

std::int16_t Alkuluku16(const QString& teksti) { return platform::vb::CInt(Alkuluku(teksti)); }

}  // namespace GLOBAL
