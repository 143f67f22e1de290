/*
 * Plays the big crossword without a window. Each test lays words by hand into the generator's
 * shared list, lets the two ISO builders turn them into word list and grid, then types, checks or
 * jumps and reads the results from the ISO and Pulmatila globals. A recording view stands in for
 * the window and keeps the calls it gets. Because the state is global, it is reset before each
 * test, and a layout must be laid before anything is typed.
 */
#include "platform/runtime/textmeasurer.h"
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/Pulmatesti.h"

namespace {

// Counts or stores the model's calls instead of drawing, so a test can check which feedback came
// and how often.
class Näkymä : public Isoristikkonäkymä {
public:
  void Näytä_nykyinen_sana() override {
    ++korostuksia;
    // The model's own function has to be called here, as it is what moves Nykyinen_sana to the
    // word under the cursor.
    ISO::Näytä_nykyinen_sana();
  }
  void Piirrä_kohdistin() override { ++kohdistimia; }
  void Poista_kohdistin() override {}
  void Piirrä_ruutu(int x, int y, std::int32_t, bool) override { piirretyt.emplace_back(x, y); }
  void Palauteanimaatio(bool oikein) override { animaatiot.push_back(oikein); }
  void Soita_ääni(std::int16_t n, std::int16_t tila) override { äänet.emplace_back(n, tila); }
  void Pulma_ratkaistu() override { ++ratkaistuja; }

  int korostuksia = 0, kohdistimia = 0, ratkaistuja = 0;
  std::vector<std::pair<int, int>> piirretyt;
  std::vector<bool> animaatiot;
  std::vector<std::pair<std::int16_t, std::int16_t>> äänet;
};

// Layouts are laid by hand; the clues are the vocabulary's Finnish words.
class Isoristikko : public Pulmatesti {
protected:
  void SetUp() override {
    Pulmatesti::SetUp();
    ISO::Nollaa();
  }
  // (word, column, row, down), the word's entry added to the vocabulary.
  void Laadi(const std::vector<std::tuple<QString, int, int, bool>>& sanat, std::int16_t tyyppi = GEN_IR::Isoristikko) {
    // Entry 0 is a blank, as the builder reads the list from 1.
    GEN_IR::Sijoitetut_sanat.assign(1, SijoitettuSanaTietue{});
    for (const auto& [sana, sarake, rivi, alas] : sanat) {
      sanasto.Lisää(sana);
      SijoitettuSanaTietue s;
      // The entry was just added, so it is the last one in the vocabulary.
      s.Lähdeindeksi = static_cast<std::int16_t>(sanasto.sanasto.size() - 1);
      s.Sana = sana;
      s.Vihje = u"fi:"_s + sana;
      s.Sarake = static_cast<std::int16_t>(sarake);
      s.Rivi = static_cast<std::int16_t>(rivi);
      s.Suuntakoodi = alas ? mGEN_IR::Alas : mGEN_IR::Vaakaan;
      // The list already holds its blank, so the first word gets sound 10 and the second 20, which
      // tells them apart.
      s.Äänenumero = static_cast<std::int16_t>(GEN_IR::Sijoitetut_sanat.size() * 10);
      mGEN_IR::Aseta_sanan_kirjaimet(sana, s);
      GEN_IR::Sijoitetut_sanat.push_back(s);
    }
    GEN_IR::Sijoitettujen_määrä = static_cast<std::int16_t>(sanat.size());
    ISO::Rakenna_sanalista();
    ISO::Rakenna_ruudukko(tyyppi);
    const RistikkosanaTietue& eka = ISO::Ristikkosanat[0];
    // Building the grid leaves the cursor past the last word, so it is put on the first word's
    // first letter. The direction codes are opposite: Pysty is 1 for down, Kirjoitussuunta is 1
    // for across.
    Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(eka.Sarake - 1);
    Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(eka.Rivi - 1);
    ISO::Kirjoitussuunta = eka.Pysty == 1 ? 0 : 1;
  }
  static RuutuTietue& Ruutu(int x, int y) { return ISO::Ristikkoruudukko[x][y]; }
  // Types the text from the cursor along the typing direction, as the window does.
  static void Kirjoita(const QString& teksti) {
    for (const QChar c : teksti) {
      // The solution is in capitals and the check compares exactly, so the typed letter is raised
      // too.
      Ruutu(Pulmatila::Kohdistin_sarake, Pulmatila::Kohdistin_rivi).Näkyvä = QString(c).toUpper();
      Ruutu(Pulmatila::Kohdistin_sarake, Pulmatila::Kohdistin_rivi).Väri = ISO::Ristikon_kirjainväri;
      // Called before the cursor moves on, while it still stands on the typed cell.
      Pulmatila::Lisää_käyty_ruutu();
      Pulmatila::Tarkistamatta = true;
      auto& x = Pulmatila::Kohdistin_sarake;
      auto& y = Pulmatila::Kohdistin_rivi;
      // The cursor steps only onto a cell with a solution, so after the word's last letter it
      // stays there.
      if (ISO::Kirjoitussuunta == 1 && !Ruutu(x + 1, y).Ratkaisu.isEmpty()) ++x;
      if (ISO::Kirjoitussuunta == 0 && !Ruutu(x, y + 1).Ratkaisu.isEmpty()) ++y;
    }
  }
  Näkymä näkymä;
};

TEST_F(Isoristikko, TheWordListAndGrid) {
  // The T of talo, in column 5, is also the third letter of auto, which starts in column 3.
  Laadi({{u"talo"_s, 5, 2, true}, {u"auto"_s, 3, 2, false}});
  EXPECT_EQ(ISO::Ristikkosanat[0].Sana, u"TALO"_s);
  EXPECT_EQ(ISO::Ristikkosanat[0].Sarake, 3);  // moved left by two columns
  EXPECT_EQ(ISO::Ristikkosanat[1].Sarake, 1);
  EXPECT_EQ(ISO::Ristikkosanat[0].Pysty, 1);
  // Two words of four letters share one cell: 4 + 4 - 1.
  EXPECT_EQ(ISO::Kirjaimia_yhteensä, 7);
  EXPECT_EQ(ISO::Oikeita_kirjaimia, 0);
  EXPECT_EQ(Ruutu(2, 1).Pystysana, 0);
  EXPECT_EQ(Ruutu(2, 1).Vaakasana, 1);
  // The unused entry 0 and the two words.
  ASSERT_EQ(sanasto.sanajoukko.size(), 3u);
  EXPECT_EQ(sanasto.sanajoukko[1], 1);
  EXPECT_EQ(Pulmatila::Sanatila_päivitetty.size(), 3u);
}

TEST_F(Isoristikko, SeparatorsAndVariantLettersAreGivenAndCountOnce) {
  sanasto.Lisää(u"stål"_s, u"fi:ståt"_s);  // another spelling of the same clue
  Laadi({{u"ståt"_s, 1, 1, false}, {u"t-t"_s, 4, 1, true}});
  // ståt and stål of one clue differ in their last letter, which is also
  // the top of t-t: given once.
  EXPECT_EQ(Ruutu(3, 0).Näkyvä, u"T"_s);
  EXPECT_EQ(Ruutu(3, 0).Väri, ISO::Ristikon_oikea_väri);
  EXPECT_EQ(Ruutu(3, 1).Näkyvä, u"-"_s);
  EXPECT_TRUE(Ruutu(0, 0).Näkyvä.isEmpty());
  // ståt and t-t share one cell, 4 + 3 - 1 = 6; the shared T and the hyphen are the two given.
  EXPECT_EQ(ISO::Kirjaimia_yhteensä, 6);
  EXPECT_EQ(ISO::Oikeita_kirjaimia, 2);
}

TEST_F(Isoristikko, AWordTypedRightIsPraisedHeardAndLeft) {
  Laadi({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  Kirjoita(u"talo"_s);
  ISO::Tarkista_ristikko(näkymä);
  // Only talo's four visited cells are counted, one of them the T it shares with auto.
  EXPECT_EQ(ISO::Oikeita_kirjaimia, 4);
  EXPECT_EQ(näkymä.animaatiot, std::vector<bool>{true});
  ASSERT_EQ(näkymä.äänet.size(), 1u);
  EXPECT_EQ(näkymä.äänet[0].first, ISO::Ristikkosanat[0].Äänenumero);
  EXPECT_EQ(näkymä.äänet[0].second, 1);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, 0);  // on auto, its first open cell
  EXPECT_EQ(ISO::Kirjoitussuunta, 1);
  EXPECT_FALSE(Pulmatila::Tarkistamatta);
  EXPECT_EQ(Pulmatila::Käydyt_ruudut.Määrä(), 0);
}

TEST_F(Isoristikko, WrongAndEmptiedLetters) {
  sanasto.äänitila = 0;
  Laadi({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  // T and O are right, U is wrong, and the space empties the third cell, which is neither right
  // nor wrong.
  Kirjoita(u"tu o"_s);
  ISO::Tarkista_ristikko(näkymä);
  EXPECT_EQ(Ruutu(2, 1).Väri, ISO::Ristikon_väärä_väri);
  EXPECT_EQ(Ruutu(2, 2).Näkyvä, u" "_s);
  EXPECT_EQ(Ruutu(2, 2).Väri, ISO::Ristikon_kirjainväri);  // emptied stays emptied
  EXPECT_EQ(näkymä.animaatiot, std::vector<bool>{false});
  EXPECT_TRUE(näkymä.äänet.empty());
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, 1);  // back to the first cell not right
}

TEST_F(Isoristikko, SoundsOffGiveNoPraise) {
  // The same play as in the praise test; with the sound mode 0 both the animation and the word's
  // sound are left out.
  sanasto.äänitila = 0;
  Laadi({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  Kirjoita(u"talo"_s);
  ISO::Tarkista_ristikko(näkymä);
  EXPECT_TRUE(näkymä.animaatiot.empty());
  EXPECT_TRUE(näkymä.äänet.empty());
}

TEST_F(Isoristikko, TheLastRightLetterSolvesIt) {
  Laadi({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  Kirjoita(u"talo"_s);
  ISO::Tarkista_ristikko(näkymä);
  // The first check moved the cursor to the start of auto, so these letters fill columns 0 and 1.
  Kirjoita(u"au"_s);
  // Steps over the shared T, which is already right; typing it again would put it on the visited
  // list and count it twice.
  Pulmatila::Kohdistin_sarake = 3;
  Kirjoita(u"o"_s);
  ISO::Tarkista_ristikko(näkymä);
  EXPECT_EQ(ISO::Oikeita_kirjaimia, ISO::Kirjaimia_yhteensä);
  EXPECT_EQ(näkymä.ratkaistuja, 1);
  // The check returns at once when all letters are right, so the solved call stays at one.
  ISO::Tarkista_ristikko(näkymä);
  EXPECT_EQ(näkymä.ratkaistuja, 1);
}

TEST_F(Isoristikko, WordJumpsWrapBothWays) {
  Laadi({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  // With two words a jump forward from the last wraps to the first, and a jump back from the first
  // wraps to the last. Each jump highlights once, three in all.
  ISO::Siirry_sanaan(1, näkymä);
  EXPECT_EQ(ISO::Kohdistimen_sana(), 1);
  ISO::Siirry_sanaan(1, näkymä);
  EXPECT_EQ(ISO::Kohdistimen_sana(), 0);
  ISO::Siirry_sanaan(-1, näkymä);
  EXPECT_EQ(ISO::Kohdistimen_sana(), 1);
  EXPECT_EQ(näkymä.korostuksia, 3);
}

TEST_F(Isoristikko, TheCurrentWordShowsItsClueAndSentences) {
  Laadi({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  const auto t = ISO::Näytä_nykyinen_sana();
  ASSERT_TRUE(t.Sana);
  // The leading space is added by the model, not by the vocabulary.
  EXPECT_EQ(t.Vihje, u" fi:talo"_s);
  EXPECT_EQ(t.Vieraslause, u"Jag har en talo."_s);
  EXPECT_EQ(t.Kotilause, u"Minulla on talo."_s);
  EXPECT_EQ(ISO::Nykyinen_sana, 0);
}

TEST_F(Isoristikko, TheFontShrinksUntilTheClueIsFree) {
  platform::setTextMeasurer(nullptr);
  // 25 letters in row 12 make the measured grid 25 columns by 12 rows, although the rows above are
  // empty.
  Laadi({{u"abcdefghijklmnopqrstuvwxy"_s, 1, 12, false}});
  ISO::Ristikon_ylä = 100;
  // Room for size 27 (648 twips a cell), but then the bottom row would lie
  // over the clue picture; at 23 (552) it ends above it.
  ISO::Sovita_ruudukko(20000, 8000, 7000, 26000);
  EXPECT_FLOAT_EQ(Pulmatila::Fonttikoko, 23);
  EXPECT_EQ(Pulmatila::Tekstin_korkeus, 552);
  EXPECT_EQ(Pulmatila::Ruudun_koko, 552);
  // The margin is worked out from the shrunk cell: (25800 - 13800) / 2 = 6000.
  EXPECT_EQ(ISO::Ristikon_vasen, (25800 - 552 * 25) / 2);
  // With the clue label left of the grid nothing shrinks.
  ISO::Sovita_ruudukko(600, 8000, 7000, 26000);
  EXPECT_FLOAT_EQ(Pulmatila::Fonttikoko, 27);
}

}  // namespace
