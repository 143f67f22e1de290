#include "textbook/reader/Regionimitat.h"

#include "textbook/services/Module2_paketit.h"
#include "textbook/services/basYleiset.h"
#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_lauseke.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"

namespace Regionimitat {

namespace {

// The field a key names; nullptr for any other key.
std::int32_t* Kenttä(RegionimitatTietue& r, const QString& avain) {
  const QString a = avain.toLower();
  if (a == u"x") return &r.x;
  if (a == u"y") return &r.y;
  if (a == u"width") return &r.Leveys;
  if (a == u"height") return &r.Korkeus;
  if (a == u"left") return &r.Vasen;
  if (a == u"top") return &r.Ylä;
  return nullptr;
}

// Only blanks are trimmed: a tab before "=" keeps the key unknown.
QString Ilman_välilyöntejä(const QString& s) {
  qsizetype alku = 0, loppu = s.size();
  while (alku < loppu && s[alku] == u' ') ++alku;
  while (loppu > alku && s[loppu - 1] == u' ') --loppu;
  return s.mid(alku, loppu - alku);
}

}  // namespace

bool Lue_regionit(const QString& teksti) {
  // Every section feeds the same six values; a key the text does not name
  // keeps its value, and each value is stored as soon as it is read.
  try {
    if (teksti.trimmed().isEmpty()) return true;
    const QStringList rivit = basYleiset::Pilko(teksti, QStringLiteral("\r"));
    bool luetaan = false;
    for (QString rivi : rivit) {
      rivi = Ilman_välilyöntejä(rivi);
      rivi.remove(QChar(10));
      if (rivi.isEmpty() || rivi.startsWith(u';')) continue;
      if (rivi.startsWith(u'[')) {
        if (!rivi.contains(u']')) continue;
        const qsizetype sulku = rivi.indexOf(u'(');
        const QString nimi = sulku >= 0 ? rivi.mid(1, sulku - 1) : rivi.mid(1, rivi.size() - 2);
        luetaan = !nimi.isEmpty();
        continue;
      }
      if (!luetaan) continue;
      const QStringList osat = rivi.split(u'=');
      if (osat.size() < 2) continue;
      std::int32_t* kenttä = Kenttä(Mitat, Ilman_välilyöntejä(osat[0]));
      if (!kenttä) continue;
      QString arvo;
      for (qsizetype i = 1; i < osat.size(); ++i) arvo += Ilman_välilyöntejä(osat[i]);
      *kenttä = platform::vb::CLng(platform::vb::Val(arvo));
    }
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

bool Lue_regionit() {
  SkinModule1::Alusta_operaattorit();
  SkinModule1::Alusta_ominaisuudet();
  std::int16_t numero = 0;
  const QString t = Module2::Lue_tiedosto_paketista(Module2::Pakettitila::Olemus, numero, QStringLiteral("region.ini"));
  const bool ok = Lue_regionit(t);
  return ok;
}

}  // namespace Regionimitat
