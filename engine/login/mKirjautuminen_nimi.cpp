// The name field's tidying, and what it tells of a record it cannot read.
#include "engine/login/mKirjautuminen_lomake.h"

#include "platform/text/vbstrings.h"

namespace mKirjautuminen {

namespace {

using platform::vb::LCase;
using platform::vb::UCase;

QString Suodatettu(const QString& t) {
  QString tulos;
  for (const QChar c : t)
    if (Nimen_merkit.contains(UCase(QString(c)))) tulos += c;
  return tulos;
}

QString Ilman_alkuvälejä(const QString& t) {
  qsizetype i = 0;
  while (i < t.size() && t.at(i) == u' ') ++i;
  return t.mid(i);
}

QString Ilman_kaksoisvälejä(QString t) {
  for (qsizetype j = 0; j + 1 < t.size();) {
    if (t.at(j) == u' ' && t.at(j + 1) == u' ')
      t.remove(j + 1, 1);
    else
      ++j;
  }
  return t;
}

// A capital after a blank or a hyphen and at the start, small letters
// elsewhere.
QString Isot_alkukirjaimet(const QString& t) {
  QString tulos;
  for (qsizetype j = 0; j < t.size(); ++j) {
    const QString c(t.at(j));
    const bool alku = j == 0 || t.at(j - 1) == u' ' || t.at(j - 1) == u'-';
    tulos += alku ? UCase(c) : LCase(c);
  }
  return tulos;
}

}  // namespace

QString Siistitty_nimi(const QString& teksti) {
  // The field's own change handling runs again on each text it writes, so
  // the steps go round until the text stands still.
  QString t = teksti;
  for (;;) {
    const QString uusi = Isot_alkukirjaimet(Ilman_kaksoisvälejä(Ilman_alkuvälejä(Suodatettu(t))));
    if (uusi == t) return t;
    t = uusi;
  }
}

QString Vioittuneen_tietueen_viesti(const QString& nimi) {
  const QString rv = QStringLiteral("\r\n");
  return QStringLiteral("Virhe käyttäjärekisterissä.") + rv + rv + QStringLiteral("Käyttäjätunnuksen \"") + nimi +
         QStringLiteral("\" tiedoissa on virhe, eikä niitä voida lukea.") + rv + rv +
         QStringLiteral("Ota yhteys tukihenkilöön!");
}

}  // namespace mKirjautuminen
