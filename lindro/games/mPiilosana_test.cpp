/*
 * Tests the word search from reading the exercise through generation to judging selections. The
 * generator tests load an exercise, read its words and generate; the selection tests place words
 * by hand through Sanat and then mark two cells with Valitse. A recording window stands in for the
 * real one and shows which calls a find or a miss makes. All game state is global, so the fixture
 * resets it before each test. Message boxes are scripted before the selection that raises them.
 */
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "lindro/games/mPS_Gen.h"
#include "lindro/games/mPiilosana.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Counts the drawing calls and keeps the arguments of the others, so a test can check both how
// often and with what the window was called.
class Näkymä : public Piilosananäkymä {
public:
  void Piirrä_ruutu(int, int) override { ++ruutuja; }
  void Piirrä_kohdistin() override { ++kohdistimia; }
  void Näytä_paljastetut() override { ++paljastuksia; }
  void Merkitse_löydetyksi(int sana, const QString& lisäteksti) override { löydetyt.push_back({sana, lisäteksti}); }
  void Siirrä_alleviivaus(int, int uusi) override { alleviivattu = uusi; }
  void Päivitä_pistemittari(std::int16_t paikka) override { mittari.push_back(paikka); }
  void AsetaINFO() override { ++tilarivejä; }
  void Soita_sanan_ääni(std::int16_t n) override { äänet.push_back(n); }
  void Näytä_koko_kuva() override { ++kokonaisia; }

  int ruutuja = 0, kohdistimia = 0, paljastuksia = 0, tilarivejä = 0, kokonaisia = 0, alleviivattu = -1;
  std::vector<std::pair<int, QString>> löydetyt;
  std::vector<std::int16_t> mittari, äänet;
};

class Piilosana : public ::testing::Test {
protected:
  // The product, exercise, scores and exclusion list are shared with other tests, so each is set
  // here. The gauge callback is replaced by an empty one because no gauge exists.
  void SetUp() override {
    mTuote::Nykyinen = Tuote::Lindro;
    mHarjoitukset::Nollaa();
    mPisteytys::Nollaa();
    mYleisetTolp::Poikkeuslista.clear();
    mPiilosana::Nollaa();
    mSounds::Lopetuskello().Aseta_Enabled(false);
    Pisteytyksen_palvelut::Päivitä_pistemittari = [](float, float) {};
  }
  void TearDown() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mSounds::Lopetuskello().Aseta_Enabled(false);
    Pisteytyksen_palvelut::Nollaa();
  }

  // Items count from 1 while the vector counts from 0. The first word gets clip 10 and picture
  // 100, the second 11 and 101, which lets a test tell from which item a record came.
  static void Harjoitus(const std::vector<QString>& sanat) {
    auto& h = mHarjoitukset::Ladattu_harjoitus;
    h.Tehtävät.Mitoita(0, static_cast<int>(sanat.size()));
    for (std::size_t i = 0; i < sanat.size(); ++i) {
      TehtäväTietue& t = h.Tehtävät[static_cast<int>(i) + 1];
      t.Rivit.Mitoita(0, 0);
      t.Rivit[0] = {sanat[i], u"lisä1"_s, u"lisä2"_s, QString::number(i + 10), QString(), 0};
      t.Teksti = u"vihje "_s + sanat[i];
      t.Luku1 = static_cast<std::int16_t>(i + 100);
    }
  }
  // Words placed by hand: (word, column, row, direction), 1-based.
  static void Sanat(const std::vector<std::tuple<QString, int, int, int>>& sanat, int koko = 11) {
    // Only the grid's size is set, as the generator is not run for hand-placed words.
    mPiilosana::Leveys = mPiilosana::Korkeus = static_cast<std::int16_t>(koko);
    mPiilosana::Sanat.clear();
    for (const auto& [sana, sarake, rivi, suunta] : sanat) {
      PiilosanaTietue s;
      s.Sana = sana;
      s.Teksti = u"en "_s + sana.toLower();
      s.Lisätieto1 = u"-en"_s;
      s.Sarake = static_cast<std::int16_t>(sarake);
      s.Rivi = static_cast<std::int16_t>(rivi);
      s.Suunta = static_cast<std::int16_t>(suunta);
      s.Sanan_ääni = static_cast<std::int16_t>(mPiilosana::Sanat.size() + 1);
      mPiilosana::Sanat.push_back(s);
    }
    mPiilosana::Muodosta_ruudukko();
    // Every word needs its score slot before a selection is judged, since finds and misses are
    // booked by slot.
    mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(sanat.size()));
  }
  // Cells count from 0 here, unlike the places given to Sanat. The end (3, 0) becomes 300. The
  // cursor is put on the end cell, as the window would leave it, because a find moves it on from
  // there.
  void Valitse(int x0, int y0, int x1, int y1) {
    mPiilosana::Alkuruutu = static_cast<std::int16_t>(x0 * 100 + y0);
    mPiilosana::Loppuruutu = static_cast<std::int16_t>(x1 * 100 + y1);
    mPiilosana::Kohdistin_sarake = static_cast<std::int16_t>(x1);
    mPiilosana::Kohdistin_rivi = static_cast<std::int16_t>(y1);
    mPiilosana::Tarkista_valinta(näkymä);
  }
  static const PiiloruutuTietue& Ruutu(int x, int y) { return mPiilosana::Ruudukko.Ruutu(x, y); }

  Näkymä näkymä;
};

TEST_F(Piilosana, WordsComeFirstWordsWithoutLeadingWordsAtMostSixteen) {
  mYleisetTolp::Poikkeuslista = {u"en"_s, u"ett"_s};
  std::vector<QString> sanat{u"en bil"_s, u"ett hus"_s, u"bil"_s, QString(), u"Bil"_s};
  // The repeated "bil" and the empty word drop out, so three words and ord0 to ord12 make up the
  // sixteen.
  for (int i = 0; i < 20; ++i) sanat.push_back(u"ord"_s + QString::number(i));
  Harjoitus(sanat);
  ASSERT_TRUE(mPiilosana::Lue_sanat(1));
  ASSERT_EQ(mPiilosana::Sanat.size(), 16u);
  EXPECT_EQ(mPiilosana::Sanat[0].Sana, u"bil"_s);
  EXPECT_EQ(mPiilosana::Sanat[0].Teksti, u"en bil"_s);
  EXPECT_EQ(mPiilosana::Sanat[1].Sana, u"hus"_s);
  EXPECT_EQ(mPiilosana::Sanat[2].Sana, u"Bil"_s);  // case counts
  EXPECT_EQ(mPiilosana::Sanat[3].Sana, u"ord0"_s);
  EXPECT_EQ(mPiilosana::Sanat[0].Vihje, u"vihje en bil"_s);
  EXPECT_EQ(mPiilosana::Sanat[0].Kuvanumero, 100);
  EXPECT_EQ(mPiilosana::Sanat[0].Sanan_ääni, 10);
  EXPECT_EQ(mPiilosana::Sanat[0].Lisätieto2, u"lisä2"_s);
}

TEST_F(Piilosana, GridSizeByCourse) {
  const std::int16_t koot[] = {11, 11, 12, 12, 13, 13};
  for (int luokka = 1; luokka <= 6; ++luokka) EXPECT_EQ(mPiilosana::Ruudukon_koko(static_cast<std::int16_t>(luokka)), koot[luokka - 1]);
}

// The list mixes usable words with edge cases: "a" is too short, "abcdefghijk" is as long as the
// grid is wide, "krokodilen" with 10 letters just fits, and "KATT" repeats "katt" in another case.
TEST_F(Piilosana, GeneratedGridsKeepTheRules) {
  Harjoitus({u"katt"_s, u"hund"_s, u"fisk"_s, u"häst"_s, u"fågel"_s, u"ko"_s, u"gris"_s, u"får"_s, u"mus"_s,
             u"elefant"_s, u"a"_s, u"krokodilen"_s, u"abcdefghijk"_s, u"KATT"_s});
  for (std::uint32_t siemen = 1; siemen <= 40; ++siemen) {
    platform::vb::Randomize(siemen);
    // The generator replaced the list in the previous round, so the words are read again for every
    // seed.
    mPiilosana::Lue_sanat(1);
    mPS_Gen::Leveys = mPS_Gen::Korkeus = mPiilosana::Leveys = mPiilosana::Korkeus = 11;
    mPS_Gen::Luo_piilosana();
    std::set<QString> nähdyt;
    for (const PiilosanaTietue& s : mPiilosana::Sanat) {
      EXPECT_TRUE(nähdyt.insert(s.Sana).second) << "twice: " << s.Sana.toStdString();
      EXPECT_EQ(s.Sana, s.Sana.toUpper());
      EXPECT_GE(s.Sana.size(), 2);
      EXPECT_LT(s.Sana.size(), 11);  // as long as the grid is wide never fits
      EXPECT_TRUE(s.Suunta == 2 || s.Suunta == 4);
      // The 0-based cell of the last letter: a 10-letter word starting at 1 ends at 1 - 1 + 10 - 1
      // = 9, the furthest allowed.
      const int loppu = (s.Suunta == 2 ? s.Sarake : s.Rivi) - 1 + static_cast<int>(s.Sana.size()) - 1;
      EXPECT_LT(loppu, 10) << "reaches the last column or row";
    }
    EXPECT_FALSE(nähdyt.count(u"A"_s));
    mPiilosana::Muodosta_ruudukko();
    // Crossings share their letter: every word reads from its cells.
    for (const PiilosanaTietue& s : mPiilosana::Sanat) {
      QString luettu;
      for (int k = 0; k < s.Sana.size(); ++k) {
        // Direction 2 runs across and 4 runs down; the start is turned from 1-based to 0-based.
        luettu += Ruutu(s.Sarake - 1 + (s.Suunta == 2 ? k : 0), s.Rivi - 1 + (s.Suunta == 4 ? k : 0)).Kirjain;
      }
      EXPECT_EQ(luettu, s.Sana);
    }
    // No word reaches index 10, so the corner is filler in every grid.
    EXPECT_EQ(Ruutu(10, 10).Sanat, Täyteruutu);
  }
}

// Whole records are compared, so the order, the places and the source indexes must all repeat. The
// words are read again because the first generation overwrote them.
TEST_F(Piilosana, ASeededGenerationRepeats) {
  Harjoitus({u"katt"_s, u"hund"_s, u"fisk"_s, u"häst"_s, u"fågel"_s});
  platform::vb::Randomize(11);
  mPiilosana::Lue_sanat(1);
  mPS_Gen::Luo_piilosana();
  const auto ensimmäinen = mPiilosana::Sanat;
  platform::vb::Randomize(11);
  mPiilosana::Lue_sanat(1);
  mPS_Gen::Luo_piilosana();
  EXPECT_EQ(mPiilosana::Sanat, ensimmäinen);
}

// One word is below two letters and the other has 12 in a grid 11 wide, so every attempt stays
// empty.
TEST_F(Piilosana, NothingPlaceableLeavesOneEmptyWord) {
  Harjoitus({u"a"_s, u"abcdefghijkl"_s});
  mPiilosana::Lue_sanat(1);
  mPS_Gen::Luo_piilosana();
  ASSERT_EQ(mPiilosana::Sanat.size(), 1u);
  EXPECT_TRUE(mPiilosana::Sanat[0].Sana.isEmpty());
}

// The two words share the T at (1, 0). Each filler cell is joined with all its neighbours in both
// orders, and neither "ST" nor "TÅ" may appear, so a filler S can't stand beside that T and
// suggest a false start.
TEST_F(Piilosana, FillerLettersAreCapitalsThatStartNoWord) {
  for (std::uint32_t siemen = 1; siemen <= 20; ++siemen) {
    platform::vb::Randomize(siemen);
    Sanat({{u"STÅL"_s, 1, 1, 2}, {u"TÅG"_s, 2, 1, 4}});
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 11; ++x) {
        const PiiloruutuTietue& c = Ruutu(x, y);
        if (c.Sanat != Täyteruutu) continue;
        ASSERT_EQ(c.Kirjain.size(), 1);
        EXPECT_TRUE(c.Kirjain[0] >= u'A' && c.Kirjain[0] <= u'Z');
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx || dy) && mPiilosana::Ruudukko.Sisällä(x + dx, y + dy)) {
              const QString n = Ruutu(x + dx, y + dy).Kirjain;
              for (const QString& alku : {u"ST"_s, u"TÅ"_s}) {
                EXPECT_NE(c.Kirjain + n, alku);
                EXPECT_NE(n + c.Kirjain, alku);
              }
            }
          }
        }
      }
    }
    EXPECT_EQ(Ruutu(1, 0).Sanat, 3);  // T: both words
    // Each word has its own bit, 1 for the first and 2 for the second. Both cover this T, but only
    // TÅG begins in it.
    EXPECT_EQ(Ruutu(1, 0).Alkavat, 2);
    EXPECT_TRUE(Ruutu(11, 0).Kirjain.isEmpty());  // the last column stays empty
  }
}

// Finding STÅL takes its bit from the cells it covers: the S falls to 0 and is revealed, while the
// shared T goes from 3 to 2 and stays hidden until TÅG is found.
TEST_F(Piilosana, AWordAtItsPlaceIsFound) {
  Sanat({{u"STÅL"_s, 1, 1, 2}, {u"TÅG"_s, 2, 1, 4}});
  Valitse(0, 0, 3, 0);
  EXPECT_TRUE(mPiilosana::Löydetyt[0]);
  EXPECT_EQ(mPiilosana::Löydettyjä, 1);
  EXPECT_EQ(Ruutu(0, 0).Sanat, 0);  // revealed
  EXPECT_EQ(Ruutu(1, 0).Sanat, 2);  // TÅG still covers it
  EXPECT_EQ(Ruutu(1, 0).Alkavat, 2);
  EXPECT_EQ(mPiilosana::Alkuruutu, -1);
  ASSERT_EQ(näkymä.löydetyt.size(), 1u);
  EXPECT_EQ(näkymä.löydetyt[0].second, u"\n  en stål -en"_s);
  EXPECT_EQ(näkymä.äänet, std::vector<std::int16_t>{1});
  // Word 1 is found, so the first unfound word is number 2, whose hint label has index 1.
  EXPECT_EQ(mPiilosana::Nykyinen_sana, 2);
  EXPECT_EQ(näkymä.alleviivattu, 1);
  // The cursor moves off the revealed end cell to the next letter.
  EXPECT_EQ(Ruutu(3, 0).Sanat, 0);
  EXPECT_EQ(mPiilosana::Kohdistin_sarake, 4);
  EXPECT_EQ(mPiilosana::Kohdistin_rivi, 0);
  EXPECT_EQ(näkymä.kohdistimia, 1);
}

TEST_F(Piilosana, TheLastWordShowsThePictureAndEndsTheExercise) {
  Sanat({{u"STÅL"_s, 1, 1, 2}, {u"TÅG"_s, 2, 1, 4}});
  Valitse(0, 0, 3, 0);
  // The second find clears the last bit of the T and brings the count to 2 of 2, which shows the
  // picture and enables the closing timer.
  Valitse(1, 0, 1, 2);
  EXPECT_EQ(Ruutu(1, 0).Sanat, 0);
  EXPECT_EQ(näkymä.kokonaisia, 1);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_EQ(mPiilosana::Löydettyjä, 2);
}

// Each selection breaks a different rule: the direction of reading, a straight line, and the full
// length of the word. No word has been found, so all three errors go to slot 1.
TEST_F(Piilosana, WrongSelections) {
  Sanat({{u"STÅL"_s, 1, 1, 2}, {u"TÅG"_s, 2, 1, 4}});
  Valitse(3, 0, 0, 0);  // backwards
  Valitse(0, 0, 1, 2);  // a knight's move
  Valitse(0, 0, 2, 0);  // part of a word
  EXPECT_EQ(mPiilosana::Virheitä, 3);
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Virheet, 3);
  EXPECT_EQ(mPiilosana::Alkuruutu, 0);  // the start stays marked
  EXPECT_EQ(näkymä.mittari.back(), 1);
  EXPECT_EQ(mPiilosana::Löydettyjä, 0);
}

// The message must be scripted before the second selection. That selection changes neither the
// number of finds nor the number of errors.
TEST_F(Piilosana, AWordFoundAgainIsTold) {
  Sanat({{u"STÅL"_s, 1, 1, 2}, {u"TÅG"_s, 2, 1, 4}});
  Valitse(0, 0, 3, 0);
  // Its letters are gone, but the check reads the letters all the same.
  testsupport::boxes().expect(platform::msgbox::Ok, u"aikaisemmin"_s);
  Valitse(0, 0, 3, 0);
  EXPECT_EQ(mPiilosana::Löydettyjä, 1);
  EXPECT_EQ(mPiilosana::Virheitä, 0);
}

TEST_F(Piilosana, AWordFoundElsewhereMovesThere) {
  Sanat({{u"KO"_s, 1, 1, 2}});
  // Put K O down column 5 as filler letters.
  mPiilosana::Ruudukko.Ruutu(5, 3).Kirjain = u"K"_s;
  mPiilosana::Ruudukko.Ruutu(5, 4).Kirjain = u"O"_s;
  Valitse(5, 3, 5, 4);
  EXPECT_TRUE(mPiilosana::Löydetyt[0]);
  // The record takes over the selected place in 1-based form: (5, 3) becomes column 6, row 4, and
  // the downward line gives direction 4.
  EXPECT_EQ(mPiilosana::Sanat[0].Sarake, 6);
  EXPECT_EQ(mPiilosana::Sanat[0].Rivi, 4);
  EXPECT_EQ(mPiilosana::Sanat[0].Suunta, 4);
  EXPECT_EQ(Ruutu(5, 3).Sanat, 0);           // the new place reveals
  EXPECT_EQ(Ruutu(0, 0).Sanat, Täyteruutu);  // the old one turns filler
  EXPECT_EQ(näkymä.kokonaisia, 1);
}

// The K and O selected lie in AKOB's cells. The find counts, but KO keeps its own place, which is
// the one revealed, and AKOB remains to be found.
TEST_F(Piilosana, AWordFoundAlongAnotherIsTakenAtItsOwnPlace) {
  Sanat({{u"KO"_s, 1, 1, 2}, {u"AKOB"_s, 1, 3, 2}});
  testsupport::boxes().expect(platform::msgbox::Ok, u"päällekkäin"_s);
  Valitse(1, 2, 2, 2);  // K O inside AKOB
  EXPECT_TRUE(mPiilosana::Löydetyt[0]);
  EXPECT_EQ(mPiilosana::Sanat[0].Sarake, 1);
  EXPECT_EQ(Ruutu(0, 0).Sanat, 0);
  EXPECT_EQ(mPiilosana::Löydettyjä, 1);
}

TEST_F(Piilosana, PowersOfTwo) {
  EXPECT_EQ(mPiilosana::Laske_kahden_potenssi(0), 1);
  EXPECT_EQ(mPiilosana::Laske_kahden_potenssi(1), 2);
  // 32768 is the first power beyond an int16_t, so the result has to be the wider type.
  EXPECT_EQ(mPiilosana::Laske_kahden_potenssi(15), 32768);
  EXPECT_EQ(mPiilosana::Laske_kahden_potenssi(-3), 1);
}

}  // namespace
