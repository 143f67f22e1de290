/*
 * Builds small worm crosswords by hand and checks the layout, the letters given from the start,
 * the check on Enter and the sentences of the cursor's word. The fixture fills GEN_MR's result and
 * the vocabulary itself and then runs MATO's two build steps, so the generator takes no part.
 * Letters go straight into the shared grid along with the cursor, and the check reports to a
 * recording window whose lists the tests read. The puzzle state is global, so each test starts
 * with a reset.
 */
#include "vocabulary/crossword/MATO.h"
#include "vocabulary/crossword/Pulmatesti.h"

namespace {

// The lists keep the calls in the order they come, so a test can tell which sound was asked for
// first and not just how many there were.
class Matokuva : public Matonäkymä {
public:
  void Piirrä_ruutu(int x, int y) override { piirretyt.emplace_back(x, y); }
  void Piirrä_kohdistin() override { ++kohdistimia; }
  void Poista_kohdistin(int, int) override {}
  void Palauteanimaatio(bool oikein) override { animaatiot.push_back(oikein); }
  void Soita_ääni(std::int16_t n, std::int16_t tila) override { äänet.emplace_back(n, tila); }
  void Pulma_ratkaistu() override { ++ratkaistuja; }

  int kohdistimia = 0, ratkaistuja = 0;
  std::vector<std::pair<int, int>> piirretyt;
  std::vector<bool> animaatiot;
  std::vector<std::pair<std::int16_t, std::int16_t>> äänet;
};

using Ääni = std::pair<std::int16_t, std::int16_t>;

class Matoristikko : public Pulmatesti {
protected:
  void SetUp() override {
    Pulmatesti::SetUp();
    MATO::Nollaa();
  }
  // The key word and its rows (row text, key position); the vocabulary
  // entries are added as they go.
  void Laadi(const QString& avain, const std::vector<std::pair<QString, int>>& rivit) {
    // Slot 0 holds the key word and the rows follow from 1, so four rows need five slots.
    GEN_MR::Matosanat.assign(rivit.size() + 1, {});
    auto lisää = [&](int j, const QString& sana, int kohta) {
      sanasto.Lisää(sana.toLower());
      // The word was appended just above, so its index is the last one; the vocabulary starts with
      // a filler at 0, which makes the first added word 1. Sound 100 + j tells the words apart:
      // 100 is the key word, 101 the first row.
      GEN_MR::Matosanat[static_cast<std::size_t>(j)] = {static_cast<std::int16_t>(sanasto.sanasto.size() - 1),
                                                       static_cast<std::int16_t>(kohta), sana, u"fi"_s,
                                                       0, static_cast<std::int16_t>(100 + j)};
    };
    lisää(0, avain, 0);
    for (std::size_t j = 0; j < rivit.size(); ++j) lisää(static_cast<int>(j) + 1, rivit[j].first, rivit[j].second);
    // Only the rows are counted here, while MATO's own count includes the key word. It has to be
    // set before Muodosta_sanat reads the result, and the grid is then laid out from the word
    // table.
    GEN_MR::Matorivien_määrä = static_cast<std::int16_t>(rivit.size());
    MATO::Muodosta_sanat();
    MATO::Muodosta_ruudukko();
  }
  // Column first, then row; the puzzles start at 1 in both.
  static MATO::MatoruutuTietue& Ruutu(int x, int y) { return MATO::Matoruudukko[x][y]; }
  // The cursor is moved before Lisää_käyty_ruutu, which is given no cell, and stays on the last
  // letter written.
  static void Kirjoita(int x, int y, const QString& merkki) {
    Ruutu(x, y).Kirjain = merkki;
    Ruutu(x, y).Väri = MATO::Madon_kirjainväri;
    Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(x);
    Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(y);
    Pulmatila::Lisää_käyty_ruutu();
    Pulmatila::Tarkistamatta = true;
  }
  Matokuva näkymä;
};

TEST_F(Matoristikko, RowsLineUpOnTheKeyColumn) {
  Laadi(u"ABCD"_s, {{u"XYA"_s, 3}, {u"BQ"_s, 1}, {u"QC"_s, 2}, {u"DZ"_s, 1}});
  const auto& s = MATO::Matoristikon_sanat;
  // The key letter farthest into its row sets the key column: XYA has it third, so the column is
  // 3. A row starts at 3 - position + 1, which gives 1 for XYA, 3 for BQ and 2 for QC.
  EXPECT_EQ(s[0].Sarake, 3);
  EXPECT_EQ(s[0].Rivi, 1);
  EXPECT_EQ(s[0].Avainsana, 1);
  EXPECT_EQ(s[1].Sarake, 1);
  EXPECT_EQ(s[2].Sarake, 3);
  EXPECT_EQ(s[3].Sarake, 2);
  EXPECT_EQ(s[4].Sarake, 3);
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(Ruutu(3, y).Pohjaväri, MATO::Madon_avainväri);
  EXPECT_EQ(Ruutu(2, 1).Pohjaväri, MATO::Madon_ruutuväri);
  EXPECT_EQ(MATO::Matorivien_määrä, 5);
  EXPECT_EQ(MATO::Viimeinen_rivi, 4);
  // The rows hold 3 + 2 + 2 + 2 letters; the key letters lie in the rows and are not counted
  // again.
  EXPECT_EQ(MATO::Täytettävät_ruudut, 9);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, 1);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, 1);
  // Five words after an unused slot 0; the key word comes first and was also the first added,
  // hence index 1.
  ASSERT_EQ(sanasto.sanajoukko.size(), 6u);
  EXPECT_EQ(sanasto.sanajoukko[1], 1);
}

TEST_F(Matoristikko, SeparatorsAreShownAndNotCounted) {
  Laadi(u"AB"_s, {{u"A-X"_s, 1}, {u"B Y"_s, 1}});
  EXPECT_EQ(Ruutu(2, 1).Kirjain, u"-"_s);
  EXPECT_EQ(Ruutu(2, 2).Kirjain, u" "_s);
  EXPECT_EQ(Ruutu(2, 2).Väri, MATO::Madon_oikea_väri);
  EXPECT_EQ(MATO::Täytettävät_ruudut, 4);
}

TEST_F(Matoristikko, AnotherSpellingGivesOneLetter) {
  sanasto.Lisää(u"bot"_s, u"fi:box"_s);  // the same Finnish word as box below
  Laadi(u"AB"_s, {{u"AX"_s, 1}, {u"BOX"_s, 1}});
  EXPECT_EQ(Ruutu(3, 2).Kirjain, u"X"_s);  // box and bot differ at the end only
  EXPECT_TRUE(Ruutu(1, 2).Kirjain.isEmpty());
  // Five letter cells less the given X leave A, X, B and O to type.
  EXPECT_EQ(MATO::Täytettävät_ruudut, 4);
}

TEST_F(Matoristikko, TheCheckMarksMovesOnAndRewardsACompleteRow) {
  Laadi(u"AB"_s, {{u"AX"_s, 1}, {u"BY"_s, 1}});
  Kirjoita(1, 1, u"A"_s);
  Kirjoita(2, 1, u"X"_s);
  MATO::Tarkista_ruudut(näkymä);
  EXPECT_EQ(Ruutu(1, 1).Väri, MATO::Madon_oikea_väri);
  EXPECT_EQ(MATO::Ratkaistut_ruudut, 2);
  EXPECT_EQ(näkymä.animaatiot, std::vector<bool>{true});
  ASSERT_EQ(näkymä.äänet.size(), 1u);
  // Row 1 is sound 101, in mode 1 because the puzzle goes on after this check.
  EXPECT_EQ(näkymä.äänet[0], Ääni(101, 1));
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, 2);  // on to the next row's first letter
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, 1);
  EXPECT_EQ(MATO::Pystytila, 0);
  EXPECT_FALSE(Pulmatila::Sanaääni_soi);
}

TEST_F(Matoristikko, WrongLettersAndTwoRows) {
  Laadi(u"AB"_s, {{u"AX"_s, 1}, {u"BY"_s, 1}});
  Kirjoita(2, 1, u"Q"_s);
  Kirjoita(1, 2, u"B"_s);
  MATO::Tarkista_ruudut(näkymä);
  EXPECT_EQ(Ruutu(2, 1).Väri, MATO::Madon_väärä_väri);
  // One wrong letter decides the animation although the B is right, and no sound follows because
  // neither row is complete.
  EXPECT_EQ(näkymä.animaatiot, std::vector<bool>{false});
  EXPECT_TRUE(näkymä.äänet.empty());
}

TEST_F(Matoristikko, SolvingPlaysTheRowThenTheKey) {
  Laadi(u"AB"_s, {{u"AX"_s, 1}, {u"BY"_s, 1}});
  Kirjoita(1, 1, u"A"_s);
  Kirjoita(2, 1, u"X"_s);
  MATO::Tarkista_ruudut(näkymä);
  Kirjoita(1, 2, u"B"_s);
  Kirjoita(2, 2, u"Y"_s);
  MATO::Tarkista_ruudut(näkymä);
  EXPECT_EQ(MATO::Ratkaistut_ruudut, MATO::Täytettävät_ruudut);
  ASSERT_EQ(näkymä.äänet.size(), 3u);
  // Entry 0 is the first check's sound; the last check adds the finished row and then the key
  // word, both in mode 0.
  EXPECT_EQ(näkymä.äänet[1], Ääni(102, 0));
  EXPECT_EQ(näkymä.äänet[2], Ääni(100, 0));
  EXPECT_EQ(näkymä.ratkaistuja, 1);
}

TEST_F(Matoristikko, TheKeyTypedDownItsColumnIsHeard) {
  // Three-letter rows keep the key letters from completing a row or the puzzle, so the sound heard
  // can only be the key word's.
  Laadi(u"AB"_s, {{u"AXX"_s, 1}, {u"BYY"_s, 1}});
  MATO::Pystytila = 1;
  Kirjoita(1, 1, u"A"_s);
  Kirjoita(1, 2, u"B"_s);
  MATO::Kokoa_avainsana();
  EXPECT_EQ(MATO::Avainsana_kirjoitettuna, u"AB"_s);
  MATO::Tarkista_ruudut(näkymä);
  ASSERT_FALSE(näkymä.äänet.empty());
  EXPECT_EQ(näkymä.äänet.back(), Ääni(100, 0));
  EXPECT_EQ(näkymä.ratkaistuja, 0);
}

TEST_F(Matoristikko, TheSentencesFollowTheCursorsWord) {
  Laadi(u"AB"_s, {{u"AX"_s, 1}, {u"BY"_s, 1}});
  Pulmatila::Kohdistin_rivi = 2;
  // The vocabulary sentence is "Jag har en *by*."; the stars are gone when it reaches the sentence
  // bar.
  EXPECT_EQ(MATO::Kohdistimen_lauseet().second, u"Jag har en by."_s);
  MATO::Pystytila = 1;
  EXPECT_EQ(MATO::Kohdistimen_lauseet().second, u"Jag har en ab."_s);
}

}  // namespace
