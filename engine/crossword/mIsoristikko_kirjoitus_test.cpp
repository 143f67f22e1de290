/*
 * These tests play a small crossword through the key handlers and check what happens to cells,
 * cursor, score and window. Kirjoita, Näppäin and Enter send input, Kursori places the cursor
 * first where a test needs it, and a recording window, näkymä, collects what the model asks to
 * have drawn or played. Typing only changes the shown letter and records the cell; Enter then
 * judges the recorded cells, colours and scores them, and moves the cursor on. The model is
 * program-wide, so the order of calls within a test matters.
 */
#include "engine/crossword/Ristikkotesti.h"

namespace {

namespace m = mIsoristikko;

// talo runs down column 2 from row 0, auto across row 0 from column 0; they
// cross on T at (2, 0). The cursor starts on talo's T, typing down.
class Ristikon_kirjoitus : public Ristikkotesti {
protected:
  void SetUp() override {
    Ristikkotesti::SetUp();
    // The order fixes the indexes used below: talo is word 0, auto word 1. Layout positions count
    // from 1 and grid cells from 0, so talo's column 3 becomes column 2.
    Rakenna({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  }
  // An untouched cell reads as "_", while a cell emptied by a key holds a real space, so the two
  // can be told apart.
  static QString Sarake(int x, int y0, int n) {
    QString s;
    for (int y = y0; y < y0 + n; ++y) s += Ruutu(x, y).Näkyvä.isEmpty() ? u"_"_s : Ruutu(x, y).Näkyvä;
    return s;
  }
  // Sets letters, colours and the count directly, without a check: no score is sent and
  // Ratkaistut_sanat stays as it was.
  static void Merkitse_oikeiksi() {
    for (auto& sarake : m::Ruudukko)
      for (RuutuTietue& c : sarake)
        if (!c.Ratkaisu.isEmpty()) c.Näkyvä = c.Ratkaisu, c.Väri = m::Oikein_väri;
    m::Annettuja = m::Ruutuja;
  }
};

TEST_F(Ristikon_kirjoitus, TypedLettersShowInUpperCaseAndTheCursorAdvances) {
  Kirjoita(u"täl"_s);
  EXPECT_EQ(Sarake(2, 0, 4), u"TÄL_"_s);
  EXPECT_EQ(m::Kursori_rivi, 3);
  EXPECT_TRUE(m::Tarkistamatta);
  EXPECT_EQ(m::Käydyt_ruudut.Määrä(), 3);
  ASSERT_EQ(näkymä.kirjoitetut.size(), 3u);
  EXPECT_EQ(näkymä.kirjoitetut[1].merkki, u"Ä"_s);
  EXPECT_EQ(näkymä.kirjoitetut[1].väri, m::Kirjoitusväri);
}

// At the end of the word the cursor has nowhere to go, so the x replaces the O just typed.
TEST_F(Ristikon_kirjoitus, TheLastCellKeepsTheCursor) {
  Kirjoita(u"talox"_s);
  EXPECT_EQ(Sarake(2, 0, 4), u"TALX"_s);
  EXPECT_EQ(m::Kursori_rivi, 3);
}

TEST_F(Ristikon_kirjoitus, ARightWordIsMarkedScoredAndHeard) {
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet = 1;
  Kirjoita(u"talo"_s);
  Enter();
  for (int y = 0; y < 4; ++y) EXPECT_EQ(Ruutu(2, y).Väri, m::Oikein_väri);
  // The crossing letter counts for both words, the cell once.
  EXPECT_EQ(m::Oikeita_kirjaimia, 5);
  EXPECT_EQ(m::Annettuja, 4);
  // Slots run column by column, with across before down at a crossing: a is 1, u is 2, and T has 3
  // for auto and 4 for talo.
  EXPECT_EQ(mPisteytys::Pistepaikat[3].Virheet, 0);
  EXPECT_FALSE(m::Tarkistamatta);
  EXPECT_EQ(m::Käydyt_ruudut.Määrä(), 0);
  EXPECT_FALSE(m::Käydyt_ruudut.Käytössä(0));
  ASSERT_EQ(näkymä.äänet.size(), 1u);
  EXPECT_EQ(näkymä.äänet[0], m::Ristikkosanat[0].Äänenumero);
  // On to the next word that is open, its first cell that is not right.
  EXPECT_EQ(m::Kursori_sarake, 0);
  EXPECT_EQ(m::Kursori_rivi, 0);
  EXPECT_EQ(m::Suunta, 1);
  EXPECT_TRUE(m::Ratkaistut_sanat[0]);
  EXPECT_FALSE(m::Ratkaistut_sanat[1]);
  EXPECT_EQ(näkymä.tilarivejä, 1);
}

TEST_F(Ristikon_kirjoitus, NoSoundWithTheSwitchOff) {
  Kirjoita(u"talo"_s);
  Enter();
  EXPECT_TRUE(näkymä.äänet.empty());
}

// Against talo, t and l are right, e and a wrong. The cursor returns to the first wrong cell, row
// 1, and no sound is played although the switch is on.
TEST_F(Ristikon_kirjoitus, WrongLettersAreMarkedAndTheCursorGoesBack) {
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet = 1;
  Kirjoita(u"tela"_s);
  Enter();
  EXPECT_EQ(Ruutu(2, 0).Väri, m::Oikein_väri);
  EXPECT_EQ(Ruutu(2, 1).Väri, m::Väärin_väri);
  EXPECT_EQ(Ruutu(2, 3).Väri, m::Väärin_väri);
  EXPECT_EQ(m::Vääriä_kirjaimia, 2);
  EXPECT_EQ(mPisteytys::Pistepaikat[Ruutu(2, 1).Pystypistepaikka].Virheet, 1);
  EXPECT_EQ(m::Kursori_sarake, 2);
  EXPECT_EQ(m::Kursori_rivi, 1);
  EXPECT_TRUE(näkymä.äänet.empty());
}

// The crossing cell has two slots, and a wrong letter there counts as an error in each.
TEST_F(Ristikon_kirjoitus, AWrongCrossingSendsTwoEvents) {
  Kirjoita(u"x"_s);
  Enter();
  const RuutuTietue& c = Ruutu(2, 0);
  EXPECT_EQ(mPisteytys::Pistepaikat[c.Vaakapistepaikka].Virheet, 1);
  EXPECT_EQ(mPisteytys::Pistepaikat[c.Pystypistepaikka].Virheet, 1);
  EXPECT_EQ(m::Vääriä_kirjaimia, 2);
}

// The cell is listed once however often it is typed, so the total is 2, one for each slot, and not
// 4.
TEST_F(Ristikon_kirjoitus, ACellTypedTwiceIsJudgedOnce) {
  Kirjoita(u"x"_s);
  Kursori(2, 0, 0);
  Kirjoita(u"y"_s);
  EXPECT_EQ(m::Käydyt_ruudut.Määrä(), 1);
  Enter();
  EXPECT_EQ(m::Vääriä_kirjaimia, 2);
}

TEST_F(Ristikon_kirjoitus, TypingIntoARightCellChangesNothing) {
  Kirjoita(u"t"_s);
  Enter();
  // Cleared by hand so that a true value below could only come from the next key.
  m::Tarkistamatta = false;
  Kursori(2, 0, 0);
  Kirjoita(u"x"_s);
  EXPECT_EQ(Ruutu(2, 0).Näkyvä, u"T"_s);
  EXPECT_FALSE(m::Tarkistamatta);
  EXPECT_EQ(näkymä.kirjoitetut.back().merkki, u"T"_s);
  EXPECT_EQ(näkymä.kirjoitetut.back().väri, m::Oikein_väri);
  EXPECT_EQ(m::Kursori_rivi, 1);
}

// The space is recorded as a visited cell but does not by itself give anything to check. It also
// advances the cursor, so the l lands on row 2, where talo has its l.
TEST_F(Ristikon_kirjoitus, ASpaceEmptiesTheCellAndIsNotJudged) {
  Kursori(2, 1, 0);
  Kirjoita(u" "_s);
  EXPECT_EQ(Ruutu(2, 1).Näkyvä, u" "_s);
  EXPECT_FALSE(m::Tarkistamatta);
  EXPECT_EQ(m::Käydyt_ruudut.Määrä(), 1);
  Kirjoita(u"l"_s);
  Enter();
  EXPECT_EQ(Ruutu(2, 1).Väri, m::Kirjoitusväri);
  EXPECT_EQ(Ruutu(2, 2).Väri, m::Oikein_väri);
}

// The Ctrl key only prepares a character; the following key press, q here, is replaced by it.
// Ctrl+X stands for no letter and the q is swallowed, so the cell stays empty.
TEST_F(Ristikon_kirjoitus, CtrlKeysTypeSpecialLetters) {
  struct {
    int näppäin, vaihto;
    bool caps;
    QString merkki;
  } tapaukset[] = {
      {'S', 2, false, u"ß"_s}, {'C', 2, false, u"Ç"_s}, {'C', 3, false, u"Ç"_s}, {'O', 2, true, u"Œ"_s},
      {111, 2, false, u"Œ"_s}, {'X', 2, false, u"_"_s},
  };
  for (const auto& t : tapaukset) {
    // A fresh cell with solution A and nothing shown, so no case sees the letter of the one
    // before.
    Ruutu(2, 1) = {u"A"_s, QString(), 1000, 0, m::Kirjoitusväri, 0, 2, false};
    Kursori(2, 1, 0);
    Näppäin(t.näppäin, t.vaihto, t.caps);
    Kirjoita(u"q"_s);
    EXPECT_EQ(Sarake(2, 1, 1), t.merkki) << t.näppäin;
  }
}

// The cell shows capitals either way, so the stored code is read instead. Shift or Caps Lock alone
// gives the capital's code, 199 for C, and both together cancel out to 231.
TEST_F(Ristikon_kirjoitus, TheSpecialLetterFollowsShiftAndCapsLock) {
  Näppäin('C', 2, false);
  EXPECT_EQ(m::Erikoismerkki, 231);
  Näppäin('C', 3, false);
  EXPECT_EQ(m::Erikoismerkki, 199);
  Näppäin('C', 3, true);
  EXPECT_EQ(m::Erikoismerkki, 231);
  Näppäin('O', 2, true);
  EXPECT_EQ(m::Erikoismerkki, 140);
  Näppäin(17, 2, false);  // the Ctrl key itself
  EXPECT_FALSE(m::Erikoismerkki_odottaa);
}

// Ctrl+M arrives as character 13, the same as Enter. If the key left a special character waiting,
// that character would be taken instead and no check would run.
TEST_F(Ristikon_kirjoitus, CtrlMChecksLikeEnter) {
  Kirjoita(u"t"_s);
  Näppäin('M', 2);
  EXPECT_FALSE(m::Erikoismerkki_odottaa);
  mIsoristikko::Näppäin_painettu(13, näkymä);
  EXPECT_EQ(Ruutu(2, 0).Väri, m::Oikein_väri);
}

TEST_F(Ristikon_kirjoitus, EnterWithNothingTypedDoesNothing) {
  Enter();
  EXPECT_EQ(näkymä.tilarivejä, 0);
  EXPECT_TRUE(näkymä.piirretyt.empty());
}

// After three letters the cursor is on row 3. Backspace first steps back and then empties row 2,
// leaving row 3 untouched.
TEST_F(Ristikon_kirjoitus, BackspaceClearsTheCellItLandsOn) {
  Kirjoita(u"tal"_s);
  Näppäin(8);
  EXPECT_EQ(m::Kursori_rivi, 2);
  EXPECT_EQ(Sarake(2, 0, 4), u"TA _"_s);
  Kursori(2, 0, 0);
  Näppäin(8);  // the first cell: nothing before it
  EXPECT_EQ(m::Kursori_rivi, 0);
  EXPECT_EQ(Sarake(2, 0, 1), u"T"_s);
  EXPECT_EQ(m::Käydyt_ruudut.Määrä(), 3);  // neither key records a cell
}

// Delete works on the cursor cell and does not move. A letter already marked right is kept; one
// not yet checked is replaced by a space.
TEST_F(Ristikon_kirjoitus, DeleteClearsTheCursorCellUnlessRight) {
  Kirjoita(u"t"_s);
  Enter();
  Kursori(2, 0, 0);
  Näppäin(46);
  EXPECT_EQ(Ruutu(2, 0).Näkyvä, u"T"_s);
  Kursori(2, 1, 0);
  Kirjoita(u"a"_s);
  Kursori(2, 1, 0);
  Näppäin(46);
  EXPECT_EQ(Ruutu(2, 1).Näkyvä, u" "_s);
  EXPECT_EQ(m::Kursori_rivi, 1);
}

// Each successful move sets the direction to that of the arrow, and the gauge follows the slot of
// that direction. A move towards a cell without a letter leaves the cursor where it is.
TEST_F(Ristikon_kirjoitus, ArrowsMoveOnLetterCellsAndSetTheDirection) {
  Näppäin(40);  // down along talo
  EXPECT_EQ(m::Kursori_rivi, 1);
  EXPECT_EQ(m::Suunta, 0);
  EXPECT_EQ(näkymä.mittari.back(), Ruutu(2, 1).Pystypistepaikka);
  Näppäin(39);  // no letter to the right
  EXPECT_EQ(m::Kursori_sarake, 2);
  Näppäin(38);
  Näppäin(37);
  EXPECT_EQ(m::Kursori_sarake, 1);
  EXPECT_EQ(m::Suunta, 1);
  EXPECT_EQ(näkymä.mittari.back(), Ruutu(1, 0).Vaakapistepaikka);
}

// The 25 letters fill rows 0..24. A plain Down from row 23 does not move, and Ctrl+Down takes the
// nearest letter cell, so within a word it goes one row at a time: 22 to 23, 0 to 1.
TEST_F(Ristikon_kirjoitus, SingleStepsStopShortOfTheLastRows) {
  Rakenna({{u"abcdefghijklmnopqrstuvwxy"_s, 1, 1, true}});
  Kursori(0, 23, 0);
  Näppäin(40);
  EXPECT_EQ(m::Kursori_rivi, 23);
  Kursori(0, 22, 0);
  Näppäin(40, 2);
  EXPECT_EQ(m::Kursori_rivi, 23);
  Kursori(0, 0, 0);
  Näppäin(40, 2);
  EXPECT_EQ(m::Kursori_rivi, 1);
}

// talo covers columns 0..3 and tak starts at 6, so the jump passes the two empty columns 4 and 5.
TEST_F(Ristikon_kirjoitus, CtrlJumpsSkipTheGap) {
  Rakenna({{u"talo"_s, 1, 1, false}, {u"tak"_s, 7, 1, false}});
  Kursori(3, 0, 1);
  Näppäin(39, 2);
  EXPECT_EQ(m::Kursori_sarake, 6);
  EXPECT_EQ(m::Suunta, 1);
  EXPECT_GE(näkymä.korostuksia, 1);
}

TEST_F(Ristikon_kirjoitus, HomeAndEndGoToTheWordsEnds) {
  Kursori(2, 1, 0);
  Näppäin(35);
  EXPECT_EQ(m::Kursori_rivi, 3);
  Näppäin(36);
  EXPECT_EQ(m::Kursori_rivi, 0);
  EXPECT_TRUE(m::Kursori_näkyvissä);
}

// The word order wraps round: going back from word 0 leads to auto, the last word.
TEST_F(Ristikon_kirjoitus, TabGoesToTheNextOpenWord) {
  Näppäin(9);
  EXPECT_EQ(m::Kursori_sarake, 0);
  EXPECT_EQ(m::Suunta, 1);
  Näppäin(9, 1);  // Shift+Tab back
  EXPECT_EQ(m::Kursori_sarake, 2);
  EXPECT_EQ(m::Suunta, 0);
  Näppäin(9, 1);  // before word 0 comes the last word
  EXPECT_EQ(m::Kursori_sarake, 0);
}

// Tab aims at the first cell not yet right instead of the first cell of the word; with a and u
// right, that is t in column 2.
TEST_F(Ristikon_kirjoitus, TabOntoAPartlyRightWordStopsAtItsFirstOpenCell) {
  Kursori(0, 0, 1);
  Kirjoita(u"au"_s);
  Enter();
  Kursori(2, 0, 0);
  Näppäin(9);
  EXPECT_EQ(m::Kursori_sarake, 2);  // a, u right; t is open
}

// With no open cell anywhere the search must still end: the cursor goes to the next word's start
// and stops there.
TEST_F(Ristikon_kirjoitus, TabWithEveryCellRightMovesOnce) {
  Merkitse_oikeiksi();
  Näppäin(9);
  EXPECT_EQ(m::Kursori_sarake, 0);
  EXPECT_EQ(m::Kursori_rivi, 0);
  EXPECT_EQ(m::Suunta, 1);
}

// auto is completed correctly, but the cells typed since the last check lie in rows 0 and 1. The
// word sound needs them all in one line.
TEST_F(Ristikon_kirjoitus, LettersInTwoLinesGiveNoSound) {
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet = 1;
  Kursori(0, 0, 1);
  Kirjoita(u"aut"_s);
  Kursori(2, 1, 1);
  Kirjoita(u"a"_s);
  Kursori(3, 0, 1);
  Kirjoita(u"o"_s);
  Enter();
  EXPECT_EQ(Ruutu(3, 0).Väri, m::Oikein_väri);
  EXPECT_TRUE(näkymä.äänet.empty());
}

TEST_F(Ristikon_kirjoitus, TheCheckThatFillsTheGridEndsTheCrossword) {
  Kirjoita(u"talo"_s);
  Enter();
  EXPECT_EQ(näkymä.valmiita, 0);
  Kirjoita(u"au"_s);
  // T is already right from talo, so the arrow steps over it to the last letter of auto.
  Näppäin(39);
  Kirjoita(u"o"_s);
  Enter();
  EXPECT_EQ(m::Annettuja, m::Ruutuja);
  EXPECT_EQ(näkymä.valmiita, 1);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  // Typing over a right cell leaves nothing to check, so this Enter does not end the crossword a
  // second time.
  Kursori(0, 0, 1);
  Kirjoita(u"x"_s);
  Enter();  // nothing left to check
  EXPECT_EQ(näkymä.valmiita, 1);
}

// At the start of a down word the choice is down unless only that word is solved. Each case sets a
// direction before the call, so the outcome shows what was chosen and not what was left.
TEST_F(Ristikon_kirjoitus, TheDirectionAtACrossing) {
  struct {
    bool pysty_ratkaistu, vaaka_ratkaistu;
    int odotettu;
  } tapaukset[] = {{false, false, 0}, {true, false, 1}, {false, true, 0}, {true, true, 0}};
  // (2, 0) is the start of the down word talo.
  for (const auto& t : tapaukset) {
    m::Ratkaistut_sanat = {t.pysty_ratkaistu, t.vaaka_ratkaistu, false};
    Kursori(2, 0, 1);
    // A value other than 0 leaves out the redraw, so the count stays 0 here; the second table
    // passes 0 and gets one redraw for each of its four cases.
    m::Valitse_suunta(-1, näkymä);
    EXPECT_EQ(m::Suunta, t.odotettu);
  }
  EXPECT_EQ(näkymä.korostuksia, 0);
  // Elsewhere on a crossing: across unless only the across word is solved.
  Rakenna({{u"stol"_s, 2, 1, true}, {u"ata"_s, 1, 2, false}});
  struct {
    bool pysty_ratkaistu, vaaka_ratkaistu;
    int odotettu;
  } muualla[] = {{false, false, 1}, {false, true, 0}, {true, false, 1}, {true, true, 1}};
  for (const auto& t : muualla) {
    m::Ratkaistut_sanat = {t.pysty_ratkaistu, t.vaaka_ratkaistu, false};
    Kursori(1, 1, 0);
    m::Valitse_suunta(0, näkymä);
    EXPECT_EQ(m::Suunta, t.odotettu);
  }
  EXPECT_EQ(näkymä.korostuksia, 4);
}

// Solved words are judged from the shown letters alone, without regard to case or colour. Setting
// o in lower case is enough, while auto has only its t.
TEST_F(Ristikon_kirjoitus, SolvedWordsIgnoreCaseAndNeedEveryLetter) {
  for (int y = 0; y < 4; ++y) Ruutu(2, y).Näkyvä = QString(u"tAlx"_s[y]);
  m::Tarkista_ratkaistut_sanat();
  EXPECT_FALSE(m::Ratkaistut_sanat[0]);
  Ruutu(2, 3).Näkyvä = u"o"_s;
  m::Tarkista_ratkaistut_sanat();
  EXPECT_TRUE(m::Ratkaistut_sanat[0]);
  EXPECT_FALSE(m::Ratkaistut_sanat[1]);
}

// The state depends on colours, not on letters: untouched is 2, all right is 1, and one right or
// wrong cell among others gives 3.
TEST_F(Ristikon_kirjoitus, WordStates) {
  EXPECT_EQ(m::Sanan_tila(0), 2);
  Ruutu(2, 0).Väri = m::Oikein_väri;
  EXPECT_EQ(m::Sanan_tila(0), 3);
  for (int y = 0; y < 4; ++y) Ruutu(2, y).Väri = m::Oikein_väri;
  EXPECT_EQ(m::Sanan_tila(0), 1);
  Ruutu(2, 2).Väri = m::Väärin_väri;
  EXPECT_EQ(m::Sanan_tila(0), 3);
  EXPECT_EQ(m::Sanan_tila(5), 3);  // a word of length 0
}

// The direction decides along with the cell: at (2, 1) only talo passes, so across finds no word
// and the clue is empty. On the crossing the same direction finds auto.
TEST_F(Ristikon_kirjoitus, TheHighlightFollowsTheCursor) {
  Kursori(2, 1, 1);  // talo has no across word here
  auto t = m::Valitse_näytettävä_sana();
  EXPECT_FALSE(t.Sana);
  EXPECT_TRUE(t.Vihjeteksti.isEmpty());
  Kursori(2, 0, 1);
  t = m::Valitse_näytettävä_sana();
  ASSERT_TRUE(t.Sana);
  EXPECT_EQ(*t.Sana, 1);
  EXPECT_EQ(t.Vihjeteksti, u" vihje auto"_s);
  EXPECT_EQ(m::Valittu_sana, 1);
}

}  // namespace
