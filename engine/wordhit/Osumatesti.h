/*
 * Builds exercises in memory in the shape mOsuma::Lue_osumaharjoitus reads, so tests need no
 * files. Sana makes one item, Harjoitus wraps a list of items with a header, and Sanoja joins the
 * two for plain numbered words. The default type name is the one the loader accepts, and the
 * default subtype makes it read the item's rows.
 */
#pragma once
// What the word-hit tests share: exercise sets built in memory.
#include "engine/scoring/Harjoitustiedostot.h"

#include <QString>

namespace osumatesti {

// A word item: its word, picture, selector and sound text.
inline TehtäväTietue Sana(const QString& sana, std::int16_t kuva, std::int16_t laji = 0,
                          const QString& ääni = QString()) {
  TehtäväTietue t;
  t.Rivit.Mitoita(0, 0);
  t.Rivit[0].Teksti1 = sana;
  t.Rivit[0].Teksti2 = sana + QStringLiteral(" vihje");
  t.Rivit[0].Teksti4 = ääni;
  t.Rivit[0].Teksti5 = sana + QStringLiteral(" perus");
  t.Teksti = sana + QStringLiteral(" fi");
  // The loader takes Luku1 as the picture number and Luku3 as the selector that decides whether
  // the item may become a target.
  t.Luku1 = kuva;
  t.Luku3 = laji;
  t.Parit.Mitoita(0, 0);
  // Picture 7 gives the pair "2.7".
  t.Parit[0] = {QStringLiteral("2.%1").arg(kuva), QString()};
  return t;
}

inline HarjoitusTiedostoTietue Harjoitus(const std::vector<TehtäväTietue>& kohdat,
                                         const QString& tyyppi = QStringLiteral("osuma"),
                                         const QString& alityyppi = QStringLiteral("sanaosuma")) {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Tyyppinimi = tyyppi;
  h.Otsikko.Tyyppiteksti = alityyppi;
  h.Otsikko.Teksti2 = QStringLiteral("Adjektiivit");
  h.Otsikko.Aiheet.Mitoita(0, 0);
  h.Otsikko.Aiheet[0] = {QStringLiteral("2.1"), QStringLiteral("taivutus")};
  // Entry 0 is left unfilled because the loader reads items from 1, so kohdat[0] goes to entry 1.
  h.Tehtävät.Mitoita(0, static_cast<int>(kohdat.size()));
  for (std::size_t i = 0; i < kohdat.size(); ++i) h.Tehtävät[static_cast<int>(i) + 1] = kohdat[i];
  return h;
}

// n word items "sana1".. with pictures 1..n and sounds 100+i.
inline HarjoitusTiedostoTietue Sanoja(int n) {
  // For n = 2 the sound texts are "101" and "102".
  std::vector<TehtäväTietue> t;
  for (int i = 1; i <= n; ++i)
    t.push_back(Sana(QStringLiteral("sana%1").arg(i), static_cast<std::int16_t>(i), 0, QString::number(100 + i)));
  return Harjoitus(t);
}

}  // namespace osumatesti
