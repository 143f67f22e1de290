/*
 * Plain character replacement and cutting, with no shared state; the quote cleaner edits its
 * argument in place, the suffix cutter leaves its own untouched.
 */
#include "textbook/services/basTiedot_tekstit.h"

namespace basTiedot {

QString Siisti_lainausmerkit(QString& teksti) {
  teksti.replace(QChar(0x2018), u'\'');
  teksti.replace(QChar(0x2019), u'\'');
  teksti.replace(QChar(0x201C), u'"');
  teksti.replace(QChar(0x201D), u'"');
  teksti.replace(QChar(0x2013), u'-');
  return teksti;
}

QString Poista_tiedostopääte(const QString& teksti) {
  const qsizetype piste = teksti.lastIndexOf(u'.');
  return piste < 0 ? teksti : teksti.left(piste);
}

}  // namespace basTiedot
