#pragma once
// For the generators' tests: the rules every crossword layout keeps.
#include "engine/crossword/Sijoitettu_sana.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

// The rules a layout of placed words keeps: letters agree where words
// share a cell, a shared cell joins one down and one across word, no two
// letter cells side by side unless one word runs through both, an empty
// cell before and after every word, every word after the first crosses an
// earlier one, and the words lie within the limits (from column and row 1
// when `alusta` is set).
inline void Tarkista_ristikon_säännöt(const std::vector<SijoitettuSanaTietue>& sanat, int n, int leveys, int korkeus,
                                      bool alusta = true) {
  struct Solu {
    QChar kirjain;
    int alas = -1, vaakaan = -1;
  };
  std::map<std::pair<int, int>, Solu> solut;
  int pienin_sarake = 1000, pienin_rivi = 1000, suurin_sarake = -1000, suurin_rivi = -1000;
  for (int i = 1; i <= n; ++i) {
    const SijoitettuSanaTietue& s = sanat[static_cast<std::size_t>(i)];
    const QString sana = mGEN_IR::Kirjaimista(s);
    ASSERT_EQ(sana.size(), s.Pituus) << i;
    bool risteää = i == 1;
    for (int k = 0; k < sana.size(); ++k) {
      const int x = s.Sarake + (s.Suuntakoodi == mGEN_IR::Vaakaan ? k : 0);
      const int y = s.Rivi + (s.Suuntakoodi == mGEN_IR::Alas ? k : 0);
      pienin_sarake = std::min(pienin_sarake, x), suurin_sarake = std::max(suurin_sarake, x);
      pienin_rivi = std::min(pienin_rivi, y), suurin_rivi = std::max(suurin_rivi, y);
      Solu& c = solut[{x, y}];
      if (!c.kirjain.isNull()) {
        EXPECT_EQ(c.kirjain, sana[k]) << "letters differ at a crossing of word " << i;
        risteää = true;
      }
      c.kirjain = sana[k];
      int& oma = s.Suuntakoodi == mGEN_IR::Alas ? c.alas : c.vaakaan;
      EXPECT_EQ(oma, -1) << "two words of one direction share a cell";
      oma = i;
    }
    EXPECT_TRUE(risteää) << "word " << i << " crosses no earlier word";
  }
  for (const auto& [paikka, c] : solut) {
    const int x = paikka.first, y = paikka.second;
    auto solu = [&](int dx, int dy) -> const Solu* {
      auto it = solut.find({x + dx, y + dy});
      return it == solut.end() ? nullptr : &it->second;
    };
    if (const Solu* o = solu(1, 0)) {
      EXPECT_TRUE(c.vaakaan != -1 && c.vaakaan == o->vaakaan) << "side by side at " << x << "," << y;
    }
    if (const Solu* a = solu(0, 1)) {
      EXPECT_TRUE(c.alas != -1 && c.alas == a->alas) << "one above the other at " << x << "," << y;
    }
  }
  if (n > 0) {
    EXPECT_LE(suurin_sarake - pienin_sarake + 1, leveys);
    EXPECT_LE(suurin_rivi - pienin_rivi + 1, korkeus);
    if (alusta) {
      EXPECT_EQ(pienin_sarake, 1);
      EXPECT_EQ(pienin_rivi, 1);
    }
  }
}
