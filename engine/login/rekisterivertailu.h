#pragma once
// For the tests that compare two runs' users folders: the pupils' data
// files have names drawn at random when a pupil is made, and her password's
// one-way form a salt of its own, so two runs that made the same pupil hold
// her files under different names and bytes. Each record's entries
// (deciphered) name the files; they are put under what they are, with the
// password's form left out.
#include "engine/login/mKirjautuminen.h"
#include "engine/scoring/Oppilastulokset.h"
#include "platform/testsupport/foldertree.h"

#include <QString>

namespace rekisterivertailu {

// The tree with each entry's file as "<record>#<entry>" and the record's
// bytes with those names and its pairs deciphered; the password out of the
// record and of the results files.
inline testsupport::FolderTree Nimet_tehtävistä(testsupport::FolderTree puu) {
  testsupport::FolderTree tulos = puu;
  for (const auto& tiedosto : puu) {
    const QString& polku = tiedosto.first;
    const QByteArray& tavut = tiedosto.second;
    if (polku.contains(u'/') || !polku.endsWith(QStringLiteral(".usr"))) continue;
    KäyttäjäTietue t;
    try {
      t = mKirjautuminen::Lue_käyttäjätietue(tavut);
    } catch (...) {
      continue;
    }
    mKirjautuminen::Pura_tiedostoparit(t);
    t.Salasana.clear();
    int n = 0;
    const auto nimeä = [&](Tiedostopari& pari, bool tulokset) {
      const QString tehtävä = QStringLiteral("#%1").arg(n++);
      if (pari.Tiedosto.isEmpty()) return;
      const QString vanha = QString(pari.Kansio + pari.Tiedosto).replace(u'\\', u'/');
      if (const auto it = tulos.find(vanha); it != tulos.end()) {
        QByteArray sisältö = it->second;
        if (tulokset) {
          try {
            OppilastuloksetTietue r = Oppilastulostiedosto::Lue(sisältö);
            r.Salasana.clear();
            sisältö = Oppilastulostiedosto::Kirjoita(r);
          } catch (...) {
          }
        }
        tulos.erase(it);
        tulos[polku + tehtävä] = sisältö;
      }
      pari.Tiedosto = tehtävä;
    };
    for (Tiedostopari& pari : t.Kirjatiedostot) nimeä(pari, false);
    // Book 0 of a column is its look file, the others results.
    for (std::size_t i = 0; i < t.Vihkotiedostot.size(); ++i) nimeä(t.Vihkotiedostot[i], i >= 4);
    tulos[polku] = mKirjautuminen::Käyttäjätietueen_tavut(t);
  }
  return tulos;
}

}  // namespace rekisterivertailu
