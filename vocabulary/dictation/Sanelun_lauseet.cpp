/*
 * Marks a typed dictation sentence against its model and turns the marks into points. Kohdista
 * splits both sentences into words counted from 1, pairs identical words through the engine and
 * compares what is left letter by letter. Pisteytä_Lauseet asks it for the form without
 * punctuation and sums the marks, so display and score follow the same pairing. The answer
 * variants are read from the DISKFILE tables.
 */
#include "vocabulary/dictation/Sanelun_lauseet.h"

#include "vocabulary/startup/Vastineet.h"

#include "engine/compare/mLausetarkastus.h"
#include "engine/dictation/Sanelun_tarkistus.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <limits>

namespace Sanelun_lauseet {

QString Korjaa_hipsut(const QString& lause) {
  QString tulos = lause;
  tulos.replace(QChar(0x00B4), QChar(u'\''));
  tulos.replace(QChar(u'`'), QChar(u'\''));
  return tulos;
}

QStringList Tarkista_synonyymilauseet(const QString& malli) {
  QStringList lauseet{malli};
  const QStringList& ryhmät = DISKFILE::Vastineryhmät;
  if (ryhmät.isEmpty() || ryhmät.front().isEmpty()) return lauseet;
  // The semicolons on both sides make only a whole field match: ";talo;" is not found in
  // ";talossa;".
  const QString haettu = QStringLiteral(";") + malli + QStringLiteral(";");
  for (qsizetype i = std::max<qsizetype>(DISKFILE::Vastineraja, 0); i < ryhmät.size(); ++i) {
    if (!ryhmät[i].contains(haettu)) continue;
    // mid(1) drops the opening ";" so that the split yields no empty first field. The line ";a;b;"
    // with model a gives a, a, b: the model in front and again among its own fields.
    QStringList kentät = ryhmät[i].mid(1).split(u';');
    kentät.removeLast();  // after the closing ";"
    lauseet.append(kentät.mid(0, 100));
    break;
  }
  return lauseet;
}

Lausekohdistus Kohdista(const QString& malli, const QString& vastaus, bool pisteitä_varten) {
  namespace lt = mLausetarkastus;
  const auto valmista = [pisteitä_varten](const QString& s) {
    const QString t = s.trimmed();
    return lt::Tiivistä_välit(pisteitä_varten ? Sanelun_tarkistus::poista_välimerkit(t) : t);
  };
  const QStringList m = lt::Mallin_sanat(valmista(malli));
  QStringList v = lt::Mallin_sanat(valmista(vastaus));
  for (qsizetype r = 1; r < v.size(); ++r) {
    while (v[r].startsWith(u' ')) v[r].remove(0, 1);
  }
  const int k = int(m.size()) - 1, j = int(v.size()) - 1;
  Lausekohdistus tulos;
  tulos.Vastaus = v.mid(1).join(u' ');
  // Pass of identical words, compared without punctuation.
  QStringList vm = m, vv = v;
  for (QString& s : vm) s = Sanelun_tarkistus::poista_välimerkit(s);
  for (QString& s : vv) s = Sanelun_tarkistus::poista_välimerkit(s);
  const std::vector<int> parit = lt::Paritse_samat_sanat(vm, vv);
  for (int a = 1; a <= j; ++a) {
    const QString& sana = v[a];
    Lausesana rivi{sana, QString()};
    const int c = parit[std::size_t(a)];
    if (c > 0) {
      rivi.Merkit = QString(sana.size(), c == a ? u'V' : u'K');
    } else if (a <= k) {
      // Letter by letter against the model word in the same place.
      const QString& mallisana = m[a];
      // Model "kissa" against "kisa": k, i, s match and the last a meets s, giving VVVP. The added
      // "*" takes one more P, so Teksti and Merkit stay equally long, as Pisteytä_Lauseet needs.
      for (qsizetype p = 0; p < sana.size(); ++p)
        rivi.Merkit += p < mallisana.size() && mallisana[p] == sana[p] ? u'V' : u'P';
      if (sana.size() < mallisana.size()) {
        rivi.Teksti += u'*';
        rivi.Merkit += u'P';
      }
    } else {
      rivi.Merkit = QString(sana.size(), u'P');
    }
    tulos.Sanat.push_back(rivi);
  }
  tulos.Puuttuvia = std::max(0, k - j);
  return tulos;
}

std::int16_t Pisteytä_Lauseet(const QString& malli, const QString& vastaus) {
  const Lausekohdistus k = Kohdista(malli, vastaus, true);
  // The sum is 32-bit because 328 right words already make 32800, beyond the 16-bit result.
  std::int32_t pisteet = 0;
  for (const Lausesana& s : k.Sanat) {
    // An empty word has no length to divide by.
    if (s.Teksti.isEmpty()) continue;
    std::int32_t summa = 0;
    for (qsizetype x = 0; x < s.Teksti.size(); ++x) {
      const QChar merkki = s.Merkit[x];
      // "kisa*" with VVVPP gives 300 - 20 - 20 - 20 = 240, over 5 characters 48 points.
      summa += merkki == u'V' ? 100 : merkki == u'K' ? 50 : -20;
      if (s.Teksti[x] == u'*') summa -= 20;
    }
    pisteet += platform::vb::CLng(double(summa) / double(s.Teksti.size()));
  }
  // A sentence of several hundred words is held to the score's range.
  return std::int16_t(std::clamp<std::int32_t>(pisteet, std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max()));
}

}  // namespace Sanelun_lauseet
