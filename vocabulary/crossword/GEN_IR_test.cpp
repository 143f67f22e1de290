/*
 * Runs the crossword generator against the fixture's vocabulary and checks the layouts it leaves
 * in the shared `GEN_IR` variables. A test fills `sanasto`, seeds the random sequence where the
 * draw matters, calls `Muodosta_ristikko` and then reads the words from entry 1 on. Properties
 * that must hold for any draw are checked over many seeds, while special cases use tiny
 * vocabularies whose outcome is forced.
 */
#include "engine/crossword/Ristikon_säännöt.h"
#include "platform/text/random.h"
#include "vocabulary/crossword/Pulmatesti.h"

namespace {

class Isoristikon_luonti : public Pulmatesti {
protected:
  void Sanat(const std::vector<QString>& sanat) {
    for (const QString& s : sanat) sanasto.Lisää(s);
  }
  static QStringList Laaditut() {
    QStringList l;
    for (int i = 1; i <= GEN_IR::Sijoitettujen_määrä; ++i) l << GEN_IR::Sijoitetut_sanat[static_cast<std::size_t>(i)].Sana;
    return l;
  }
};

TEST_F(Isoristikon_luonti, LayoutsKeepTheRulesWithinTwentyFiveByTwelve) {
  Sanat({u"hus"_s, u"bil"_s, u"katt"_s, u"hund"_s, u"skola"_s, u"bok"_s, u"sol"_s, u"vatten"_s, u"fisk"_s,
         u"blomma"_s, u"stol"_s, u"lampa"_s, u"fönster"_s, u"äpple"_s, u"gata"_s, u"penna"_s, u"tåg"_s, u"dörr"_s});
  // Each call replaces the shared result, so the seeds need no reset between them.
  for (std::uint32_t siemen = 1; siemen <= 60; ++siemen) {
    platform::vb::Randomize(siemen);
    std::vector<double> edistys;
    GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko, [&](double p) { edistys.push_back(p); });
    ASSERT_GE(GEN_IR::Sijoitettujen_määrä, 1);
    EXPECT_LE(GEN_IR::Sijoitettujen_määrä, 15);
    Tarkista_ristikon_säännöt(GEN_IR::Sijoitetut_sanat, GEN_IR::Sijoitettujen_määrä, 25, 12);
    // Equal neighbours pass, which matters because later attempts repeat the highest share already
    // reported.
    EXPECT_TRUE(std::is_sorted(edistys.begin(), edistys.end()));
    for (int i = 1; i <= GEN_IR::Sijoitettujen_määrä; ++i) {
      const SijoitettuSanaTietue& s = GEN_IR::Sijoitetut_sanat[static_cast<std::size_t>(i)];
      // The fixture's default clue is the word behind "fi:", so a match shows that word and clue
      // come from the same entry.
      EXPECT_EQ(s.Vihje, u"fi:"_s + s.Sana);
      EXPECT_EQ(s.Äänenumero, sanasto.sanasto[static_cast<std::size_t>(s.Lähdeindeksi)].Sanaääni);
    }
  }
}

TEST_F(Isoristikon_luonti, TheHomeCrosswordAnswersInFinnish) {
  sanasto.Lisää(u"katt"_s, u"kissa"_s);
  sanasto.Lisää(u"hus"_s, u"talo"_s);
  platform::vb::Randomize(2);
  GEN_IR::Muodosta_ristikko(GEN_IR::Kotiristikko);
  // "kissa" and "talo" share the letter a, so the two can cross.
  ASSERT_EQ(GEN_IR::Sijoitettujen_määrä, 2);
  for (int i = 1; i <= 2; ++i) {
    const auto& s = GEN_IR::Sijoitetut_sanat[static_cast<std::size_t>(i)];
    EXPECT_TRUE(s.Sana == u"kissa"_s || s.Sana == u"talo"_s);
    EXPECT_TRUE(s.Vihje == u"katt"_s || s.Vihje == u"hus"_s);
  }
}

TEST_F(Isoristikon_luonti, OneWordStandsAloneInTheCorner) {
  sanasto.Lisää(u"katt"_s);
  platform::vb::Randomize(1);
  GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
  ASSERT_EQ(GEN_IR::Sijoitettujen_määrä, 1);
  const auto& s = GEN_IR::Sijoitetut_sanat[1];
  EXPECT_EQ(s.Sarake, 1);
  EXPECT_EQ(s.Rivi, 1);
  // Four letters fit the 12 rows, so the word keeps the direction it was first laid in.
  EXPECT_EQ(s.Suuntakoodi, mGEN_IR::Alas);
}

// A lone word taller than the grid is laid across instead.
TEST_F(Isoristikon_luonti, ALoneLongWordIsTurnedAcross) {
  // Fifteen letters: too tall for 12 rows, yet within the 24 a word may have.
  sanasto.Lisää(u"järnvägsstation"_s);
  platform::vb::Randomize(1);
  GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
  ASSERT_EQ(GEN_IR::Sijoitettujen_määrä, 1);
  EXPECT_EQ(GEN_IR::Sijoitetut_sanat[1].Suuntakoodi, mGEN_IR::Vaakaan);
  EXPECT_EQ(GEN_IR::Sijoitetut_sanat[1].Sarake, 1);
}

// One word has a single letter and the other 26, over the limit of 24, so the outcome is the same
// for any draw and no seed is set.
TEST_F(Isoristikon_luonti, NoUsableWordGivesNoLayout) {
  sanasto.Lisää(u"x"_s);
  sanasto.Lisää(u"abcdefghijklmnopqrstuvwxyz"_s);
  GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
  EXPECT_EQ(GEN_IR::Sijoitettujen_määrä, 0);
  EXPECT_EQ(GEN_IR::Sijoitetut_sanat.size(), 1u);
}

TEST_F(Isoristikon_luonti, RemarksAndLeadingWordsAreNotLaid) {
  sanasto.Lisää(u"katt (ett djur)"_s);
  sanasto.Lisää(u"en tak"_s, {}, 0, 1);    // a noun: its article goes
  sanasto.Lisää(u"ett tak"_s, {}, 0, 1);   // the same word again
  sanasto.Lisää(u"akta"_s);
  for (std::uint32_t siemen = 1; siemen <= 20; ++siemen) {
    platform::vb::Randomize(siemen);
    GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
    const QStringList l = Laaditut();
    // Both nouns reduce to "tak", and the second is turned down as already laid.
    EXPECT_LE(l.count(u"tak"_s), 1);
    for (const QString& s : l) {
      EXPECT_FALSE(s.contains(u'(') || s.startsWith(u"en "_s) || s.startsWith(u"ett "_s)) << s.toStdString();
    }
  }
}

TEST_F(Isoristikon_luonti, ASeededRunRepeats) {
  Sanat({u"hus"_s, u"bil"_s, u"katt"_s, u"hund"_s, u"skola"_s, u"bok"_s, u"sol"_s});
  platform::vb::Randomize(4);
  GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
  // A copy, because the next run overwrites the shared vector.
  const auto ensimmäinen = GEN_IR::Sijoitetut_sanat;
  platform::vb::Randomize(4);
  GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
  EXPECT_EQ(GEN_IR::Sijoitetut_sanat, ensimmäinen);
}

TEST_F(Isoristikon_luonti, FiltersThatFindNothingAreDropped) {
  Sanat({u"hus"_s, u"bil"_s, u"katt"_s});
  // Any nonzero value counts as solved. The loop takes in entry 0 too, so that the unsolved filter
  // cannot stop there.
  for (Pulmasana& s : sanasto.sanasto) s.Ratkaistu = -1;
  sanasto.ratkaisemattomat = true;
  sanasto.virheelliset = true;
  platform::vb::Randomize(9);
  GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
  // A filter without a match gives way to the plain search, so a word is still laid.
  EXPECT_GE(GEN_IR::Sijoitettujen_määrä, 1);
}

}  // namespace
