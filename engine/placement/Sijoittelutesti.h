/*
 * Builds a loaded exercise set in memory in the record layout that mSijoittelu reads. A test
 * describes items and their parts with short structs, and one function copies these into the
 * header, item, row and alternative records. Items and alternatives start at element 1, while an
 * item's parts start at 0.
 */
#pragma once
// Placement exercise sets built in memory for the tests.
#include "engine/scoring/Harjoitustiedostot.h"

#include <QString>
#include <vector>

namespace sijoittelutesti {

// With kiinteä = -1 the part is fixed, and alternatives that have another word at its position are
// dropped on load.
struct Osa {
  QString sana;
  std::int16_t kiinteä = 0;
  QString ääni = {};
  QString vihje = {};
  QString lisäteksti = {};
};

// kohdelaji 0 is a practice item and 1 a test item; alkukirjain 0 makes the loader put the first
// word in lower case.
struct Kohta {
  QString malli;
  std::vector<Osa> osat;
  QString pohja = {};
  std::vector<std::pair<QString, std::int16_t>> vaihtoehdot = {};
  std::int16_t kohdelaji = 0;
  std::int16_t alkukirjain = 1;
  QString ääni = {};
  std::int16_t kuva = 0;
  QStringList aiheet = {};
};

inline HarjoitusTiedostoTietue Harjoitus(const std::vector<Kohta>& kohdat, const QString& alityyppi = QStringLiteral("lausesijoittelu"),
                                         const QString& ohje = QStringLiteral("Siirrä sanat."),
                                         const QString& tyyppi = QStringLiteral("sijoittelu")) {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Tyyppinimi = tyyppi;
  h.Otsikko.Tyyppiteksti = alityyppi;
  h.Otsikko.Teksti2 = QStringLiteral("Sanajärjestys");
  h.Otsikko.Teksti11 = ohje;
  h.Otsikko.Aiheet.Mitoita(0, 0);
  h.Otsikko.Aiheet[0] = {QStringLiteral("5.1"), QString()};
  h.Tehtävät.Mitoita(0, static_cast<int>(kohdat.size()));
  for (std::size_t i = 0; i < kohdat.size(); ++i) {
    const Kohta& k = kohdat[i];
    TehtäväTietue& t = h.Tehtävät[static_cast<int>(i) + 1];
    t.Tehtäväteksti = {k.malli, k.pohja, QStringLiteral("vihje %1").arg(i + 1), k.ääni};
    t.Teksti = QStringLiteral("suomennos %1").arg(i + 1);
    t.Rivit.Mitoita(0, static_cast<int>(k.osat.size()) - 1);
    for (std::size_t p = 0; p < k.osat.size(); ++p) {
      const Osa& o = k.osat[p];
      t.Rivit[static_cast<int>(p)] = {o.sana, o.vihje, {}, o.ääni, o.lisäteksti, o.kiinteä};
    }
    // Element 0 stays blank because the loader takes alternatives from 1 on.
    t.Tekstikoodit.Mitoita(0, static_cast<int>(k.vaihtoehdot.size()));
    for (std::size_t a = 0; a < k.vaihtoehdot.size(); ++a)
      t.Tekstikoodit[static_cast<int>(a) + 1] = {k.vaihtoehdot[a].first, k.vaihtoehdot[a].second};
    t.Luku1 = k.kuva;
    t.Luku2 = k.alkukirjain;
    t.Luku3 = k.kohdelaji;
    // At least element 0 is made even without topics, so the table is not left empty.
    t.Parit.Mitoita(0, std::max(0, static_cast<int>(k.aiheet.size()) - 1));
    for (int a = 0; a < k.aiheet.size(); ++a) t.Parit[a] = {k.aiheet[a], QString()};
  }
  return h;
}

}  // namespace sijoittelutesti
