#pragma once
// A generated Swedish-like dictionary for the large-table tests and the
// benchmark: words of the Swedish letters, some with a leading article or
// infinitive marker of the exclusion list, some capitalised, some repeated,
// some of two words. The same seed gives the same dictionary.
#include "engine/dictionary/mSanakirja.h"
#include "platform/text/vbstrings.h"

#include <QString>
#include <QStringList>
#include <random>
#include <utility>
#include <vector>

namespace Sanakirjan_koeaineisto {

// Swedish order: å, ä and ö after z; é as e.
inline std::vector<std::pair<QChar, QString>> Ruotsin_aakkostus() {
  return {{u'å', QStringLiteral("{")}, {u'ä', QStringLiteral("|")}, {u'ö', QStringLiteral("}")},
          {u'Å', QStringLiteral("{")}, {u'Ä', QStringLiteral("|")}, {u'Ö', QStringLiteral("}")},
          {u'é', QStringLiteral("e")}};
}

inline QStringList Ruotsin_poikkeukset() {
  return {QStringLiteral("en"), QStringLiteral("ett"), QStringLiteral("att")};
}

class Generaattori {
 public:
  explicit Generaattori(unsigned siemen = 20261216) : satunnainen_(siemen) {}

  QString Sana(int pisin) {
    static const QString kirjaimet = QStringLiteral("abcdefghijklmnoprstuvyåäöé-");
    std::uniform_int_distribution<int> pituus(1, pisin);
    std::uniform_int_distribution<int> kirjain(0, int(kirjaimet.size()) - 1);
    QString sana;
    for (int n = pituus(satunnainen_); n > 0; --n) sana += kirjaimet[kirjain(satunnainen_)];
    return sana;
  }

  // Entries in no order; entry k (from 1) has the sound number k, so that a
  // hit can be traced back.
  std::vector<VierassanaTietue> Sanat(int määrä) {
    static const QString alut[] = {QStringLiteral("en "), QStringLiteral("ett "), QStringLiteral("att "),
                                   QStringLiteral("ETT ")};
    std::uniform_int_distribution<int> laji(0, 19);
    std::vector<VierassanaTietue> sanat;
    sanat.reserve(std::size_t(määrä));
    while (sanat.size() < std::size_t(määrä)) {
      const int l = laji(satunnainen_);
      QString sana = Sana(9);
      if (l < 4)
        sana = alut[l] + sana;
      else if (l == 4)
        sana = platform::vb::UCase(sana.left(1)) + sana.mid(1);
      else if (l == 5 && !sanat.empty())
        sana = sanat[satunnainen_() % sanat.size()].Sana;
      else if (l == 6)
        sana = sana + u' ' + Sana(5);
      VierassanaTietue s;
      s.Sana = sana;
      s.Suomennos = Sana(8);
      s.Äänenumero = QString::number(sanat.size() + 1);
      s.Lippu = -1;
      sanat.push_back(s);
    }
    return sanat;
  }

 private:
  std::mt19937 satunnainen_;
};

}  // namespace Sanakirjan_koeaineisto
