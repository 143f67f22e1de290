/*
 * Runs the word-search generator over small vocabularies built in each test and checks the list it
 * leaves behind. Words go into the fixture's sanasto first, then one call fills the shared GEN_PS
 * list, which is read from entry 1 up to the placed count. Two tests repeat this under a row of
 * fixed seeds, so the rules are tried on many layouts.
 */
#include "platform/text/random.h"
#include "vocabulary/crossword/Pulmatesti.h"

#include <set>

namespace {

class Sanapiilon_luonti : public Pulmatesti {};

TEST_F(Sanapiilon_luonti, WordsLieAcrossOrDownInsideTheGrid) {
  // Awkward entries are mixed in: a one-letter word, one with its article, one of 17 letters, and
  // KATT, which equals katt once case is ignored.
  const QString sanat[] = {u"katt"_s, u"hund"_s, u"fisk"_s, u"häst"_s, u"fågel"_s, u"ko"_s, u"gris"_s, u"får"_s,
                           u"mus"_s, u"elefant"_s, u"a"_s, u"en krokodil"_s, u"abcdefghijklmnopq"_s, u"KATT"_s,
                           u"lejon"_s, u"räv"_s, u"varg"_s, u"björn"_s};
  for (const QString& s : sanat) sanasto.Lisää(s, {}, 0, 1);
  for (std::uint32_t siemen = 1; siemen <= 40; ++siemen) {
    platform::vb::Randomize(siemen);
    GEN_PS::Muodosta_sanapiilo(GEN_PS::Sanavihjeet);
    EXPECT_LE(GEN_PS::Piilosanoja_sijoitettu, 12);
    std::set<QString> tekstit;
    // Holds, for each filled cell, the letter and direction of the word that reached it first.
    std::map<std::pair<int, int>, std::pair<QChar, int>> solut;
    for (int i = 1; i <= GEN_PS::Piilosanoja_sijoitettu; ++i) {
      const GEN_PS::PiilosanaTietue& p = GEN_PS::Sijoitetut_piilosanat[static_cast<std::size_t>(i)];
      EXPECT_TRUE(tekstit.insert(p.Sana.toUpper().trimmed()).second) << p.Sana.toStdString();
      EXPECT_GE(p.Sana.size(), 2);
      EXPECT_FALSE(p.Sana.startsWith(u"en "_s));
      ASSERT_TRUE(p.Suunta == 2 || p.Suunta == 4);
      const int L = static_cast<int>(p.Sana.size());
      // Across never to the last column, down never to the last row.
      EXPECT_LE((p.Suunta == 2 ? p.Sarake : p.Rivi) - 1 + L - 1, p.Suunta == 2 ? 14 : 6);
      for (int k = 0; k < L; ++k) {
        // Positions turn 0-based here: a word at Sarake 3, Rivi 2 with Suunta 4 covers (2,1),
        // (2,2) and so on.
        const std::pair xy{p.Sarake - 1 + (p.Suunta == 2 ? k : 0), p.Rivi - 1 + (p.Suunta == 4 ? k : 0)};
        // try_emplace leaves an existing entry alone, so uusi is false exactly where a second word
        // meets the cell.
        auto [it, uusi] = solut.try_emplace(xy, p.Sana[k], p.Suunta);
        if (!uusi) {
          EXPECT_EQ(it->second.first, p.Sana[k]) << "letters differ at a crossing";
          EXPECT_NE(it->second.second, p.Suunta) << "two words of one direction share a cell";
        }
      }
      EXPECT_EQ(p.Vihje, u"fi:"_s + p.Kokosana);
    }
  }
}

TEST_F(Sanapiilon_luonti, PictureCluesNeedPicturesOfTheirOwn) {
  // i % 5 shares picture numbers 0 to 4 among 14 words; 0 means no picture, so four words are the
  // most that can be placed.
  for (int i = 0; i < 14; ++i) sanasto.Lisää(u"ord"_s + QString(QChar(u'a' + i)), {}, static_cast<std::int16_t>(i % 5));
  for (std::uint32_t siemen = 1; siemen <= 20; ++siemen) {
    platform::vb::Randomize(siemen);
    GEN_PS::Muodosta_sanapiilo(GEN_PS::Kuvavihjeet);
    EXPECT_LE(GEN_PS::Piilosanoja_sijoitettu, 8);
    std::set<int> kuvat;
    for (int i = 1; i <= GEN_PS::Piilosanoja_sijoitettu; ++i) {
      const int kuva = GEN_PS::Sijoitetut_piilosanat[static_cast<std::size_t>(i)].Kuvanumero;
      EXPECT_NE(kuva, 0);
      EXPECT_TRUE(kuvat.insert(kuva).second);
    }
    EXPECT_EQ(GEN_PS::Piilosanoja_sijoitettu, 4);  // pictures 1..4
  }
}

TEST_F(Sanapiilon_luonti, NothingPlaceableGivesAnEmptyList) {
  sanasto.Lisää(u"a"_s);
  sanasto.Lisää(u"abcdefghijklmnop"_s);  // 16 letters fit neither way
  GEN_PS::Muodosta_sanapiilo(GEN_PS::Sanavihjeet);
  EXPECT_EQ(GEN_PS::Piilosanoja_sijoitettu, 0);
  EXPECT_EQ(GEN_PS::Sijoitetut_piilosanat.size(), 1u);
}

}  // namespace
