/*
 * Checks the word search in two ways: the first tests run the real generator over a small
 * vocabulary, the later ones place words by hand so that the cells are known. In both,
 * Muodosta_ruudukko must follow the word list before anything is counted or selected. Selections
 * go through Valitse, and the results are read from PIILO's globals, from the answers the test
 * vocabulary recorded and from the calls the window recorded.
 */
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/random.h"
#include "vocabulary/crossword/PIILO.h"
#include "vocabulary/crossword/Pulmatesti.h"

namespace {

// Only the calls whose number, order or arguments matter are kept; repainting a cell and showing
// the revealed picture pieces do nothing.
class Piilokuva : public Sanapiilonäkymä {
public:
  void Palauta_ruutu(int, int) override {}
  void Korosta_kohdistin() override { ++kohdistimia; }
  void Näytä_paljastetut() override {}
  void Paljasta_kuva() override { ++kuvia; }
  void Näytä_lauseet(const QString& koti, const QString& vieras, std::int16_t kohta) override {
    lauseet = {koti, vieras};
    nykyinen = kohta;
  }
  void Merkitse_löydetyksi(int sana, const QString& lisäys) override { löydetyt.push_back({sana, lisäys}); }
  void Palauteanimaatio(bool oikein) override { animaatiot.push_back(oikein); }
  void Soita_ääni(std::int16_t n, std::int16_t tila) override { äänet.emplace_back(n, tila); }
  void Pulma_ratkaistu() override { ++ratkaistuja; }

  int kohdistimia = 0, kuvia = 0, ratkaistuja = 0;
  std::int16_t nykyinen = 0;
  std::pair<QString, QString> lauseet;
  std::vector<std::pair<int, QString>> löydetyt;
  std::vector<bool> animaatiot;
  std::vector<std::pair<std::int16_t, std::int16_t>> äänet;
};

class Sanapiilo : public Pulmatesti {
protected:
  void SetUp() override {
    Pulmatesti::SetUp();
    PIILO::Nollaa();
  }
  // Words placed by hand (word, column, row, direction; 1-based).
  void Sanat(const std::vector<std::tuple<QString, int, int, int>>& sanat) {
    PIILO::Piilosanat.fill({});
    for (std::size_t i = 0; i < sanat.size(); ++i) {
      const auto& [sana, sarake, rivi, suunta] = sanat[i];
      // The reference points into the vocabulary's vector and may dangle after the next Lisää, so
      // it is used only within this pass.
      Pulmasana& p = sanasto.Lisää(sana.toLower());
      GEN_PS::PiilosanaTietue& s = PIILO::Piilosanat[i];
      s.Sana = sana;
      s.Kokosana = u"en "_s + sana.toLower();
      s.Sanaindeksi = static_cast<std::int16_t>(sanasto.sanasto.size() - 1);
      s.Äänenumero = p.Sanaääni;
      // Word places count from 1 but grid cells from 0: a word at 4, 1 starts in cell (3, 0).
      s.Sarake = static_cast<std::int16_t>(sarake);
      s.Rivi = static_cast<std::int16_t>(rivi);
      s.Suunta = static_cast<std::int16_t>(suunta);
    }
    // The grid and the number of words to find come from the list, so this has to wait until all
    // the words are in.
    PIILO::Muodosta_ruudukko();
  }
  // Cells count from 0 and are coded as x * 100 + y, so (3, 0) becomes 300. The cursor is put on
  // the last cell, where Tarkista_valinta expects it.
  void Valitse(int x0, int y0, int x1, int y1) {
    PIILO::Valinnan_alku = static_cast<std::int16_t>(x0 * 100 + y0);
    PIILO::Valinnan_loppu = static_cast<std::int16_t>(x1 * 100 + y1);
    Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(x1);
    Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(y1);
    PIILO::Tarkista_valinta(näkymä);
  }
  Piilokuva näkymä;
};

TEST_F(Sanapiilo, PlayListFromTheGenerator) {
  for (const QString& s : {u"katt"_s, u"hund"_s, u"fisk"_s}) sanasto.Lisää(s);
  platform::vb::Randomize(3);
  PIILO::Muodosta_piilosanat(5);
  EXPECT_EQ(PIILO::Muoto, 1);
  PIILO::Muodosta_ruudukko();
  EXPECT_EQ(PIILO::Etsittävien_määrä, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(PIILO::Piilosanat[static_cast<std::size_t>(k)].Sana, PIILO::Piilosanat[static_cast<std::size_t>(k)].Sana.toUpper());
  // Three words after the unused slot 0.
  ASSERT_EQ(sanasto.sanajoukko.size(), 4u);
  EXPECT_TRUE(PIILO::Piilosanat[3].Sana.isEmpty());
}

TEST_F(Sanapiilo, PictureCluesFallBackToWordClues) {
  for (const QString& s : {u"katt"_s, u"hund"_s}) sanasto.Lisää(s);  // no pictures
  // Neither word has a picture number, so the picture run places nothing and the second run, with
  // word clues, fills the list.
  PIILO::Muodosta_piilosanat(6);
  EXPECT_EQ(PIILO::Muoto, 1);
  EXPECT_FALSE(PIILO::Piilosanat[0].Sana.isEmpty());
}

TEST_F(Sanapiilo, PictureCluesTakeAtMostEight) {
  // Picture numbers 1 to 12 let every word pass the picture test, so the limit of 8 is what holds
  // the count down.
  for (int i = 1; i <= 12; ++i) sanasto.Lisää(u"ord"_s + QString(QChar(u'a' + i)), {}, static_cast<std::int16_t>(i));
  platform::vb::Randomize(1);
  PIILO::Muodosta_piilosanat(6);
  EXPECT_EQ(PIILO::Muoto, 2);
  PIILO::Muodosta_ruudukko();
  // An upper bound only, since the generator need not place as many as 8.
  EXPECT_LE(PIILO::Etsittävien_määrä, 8);
}

TEST_F(Sanapiilo, AFindScoresFullPointsAndShowsTheSentences) {
  // KATT covers cells (0, 0) to (3, 0), and TAK begins in the last of them, so the two share a T.
  Sanat({{u"KATT"_s, 1, 1, 2}, {u"TAK"_s, 4, 1, 4}});
  Valitse(0, 0, 3, 0);
  ASSERT_EQ(sanasto.kirjatut.size(), 1u);
  // The item is worth 10000 / 12 = 833.33, rounded to 833.
  EXPECT_EQ(sanasto.kirjatut[0].pisteet, 833);
  EXPECT_TRUE(sanasto.kirjatut[0].oikein);
  EXPECT_EQ(näkymä.lauseet.second, u"Jag har en katt."_s);
  EXPECT_EQ(näkymä.nykyinen, 1);
  EXPECT_EQ(näkymä.löydetyt[0].second, u" - en katt"_s);
  EXPECT_EQ(näkymä.animaatiot, std::vector<bool>{true});
  EXPECT_EQ(PIILO::Nykyinen_piilosana, 2);
  EXPECT_EQ(PIILO::Valinnan_alku, -1);
  // TAK is word 1 and its bit is 2^1 = 2; KATT's bit 1 has been taken away.
  EXPECT_EQ(PIILO::Piiloruudukko.Ruutu(3, 0).Sanat, 2);  // TAK still covers its T
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, 3);              // so the cursor stays
}

TEST_F(Sanapiilo, AWrongSelectionCostsPoints) {
  Sanat({{u"KATT"_s, 1, 1, 2}});
  // The two cells are not the ends of a word, so the penalty is recorded against word index 0
  // rather than a real word.
  Valitse(0, 0, 2, 1);
  ASSERT_EQ(sanasto.kirjatut.size(), 1u);
  EXPECT_EQ(sanasto.kirjatut[0].sana, 0);
  EXPECT_EQ(sanasto.kirjatut[0].pisteet, -417);  // 833.33 times 0.5
  EXPECT_EQ(näkymä.animaatiot, std::vector<bool>{false});
  // 0 is the code of cell (0, 0), not an empty selection, which would be -1: the start is kept for
  // another try.
  EXPECT_EQ(PIILO::Valinnan_alku, 0);
}

TEST_F(Sanapiilo, TheLastFindShowsThePicture) {
  Sanat({{u"KATT"_s, 1, 1, 2}});
  Valitse(0, 0, 3, 0);
  EXPECT_EQ(näkymä.kuvia, 1);
  EXPECT_EQ(näkymä.ratkaistuja, 1);
  // The empty entries count as not found, so the search for the next word stops at entry 2
  // although there is only one word.
  EXPECT_EQ(PIILO::Nykyinen_piilosana, 2);  // past the last word
  // The box must be announced before the repeated selection opens it. The record then still holds
  // one answer, as a word found earlier gives no points and costs none.
  testsupport::boxes().expect(platform::msgbox::Ok, u"aikaisemmin"_s);
  Valitse(0, 0, 3, 0);
  EXPECT_EQ(sanasto.kirjatut.size(), 1u);
}

}  // namespace
