/*
 * Checks the cell lookup, the left press, the click rules and the hover results on a small grid
 * where two words cross. Each test starts from the layout made in SetUp, and X and Y turn a cell
 * into the point at its centre. Presses are judged by the shared cursor state and by what näkymä
 * recorded, hovers by the text or kind they give and by the state they leave. Solved words are
 * made by setting Ratkaistut_sanat directly, where 0 is talo and 1 is auto.
 */
#include "engine/crossword/Ristikkotesti.h"

namespace {

namespace m = mIsoristikko;

// talo down column 2 from row 0, auto across row 0: cells of 100 twips from
// (500, 100).
class Ristikon_osoitin : public Ristikkotesti {
protected:
  void SetUp() override {
    Ristikkotesti::SetUp();
    // Places count from 1: talo at 3, 1 starts in cell (2, 0), where its T is also the third
    // letter of auto.
    Rakenna({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
    m::Ruudun_koko = 100;
    m::Vasen_marginaali = 500;
    m::Ylämarginaali = 100;
  }
  static double X(int sarake) { return 500 + sarake * 100 + 50; }
  static double Y(int rivi) { return 100 + rivi * 100 + 50; }
  QString Vihje(int sarake, int rivi, const QString& vihjerivi = {}) {
    return m::Osoittimen_vihje(X(sarake), Y(rivi), vihjerivi, true);
  }
};

TEST_F(Ristikon_osoitin, TheCellUnderThePointer) {
  EXPECT_EQ(m::Ruutu_pisteessä(X(2), Y(3)), std::pair(2, 3));
  EXPECT_FALSE(m::Ruutu_pisteessä(500, Y(0)));  // on the margin
  // Column 26 and row 24 are the first ones past the edges; the last valid cell is (25, 23).
  EXPECT_FALSE(m::Ruutu_pisteessä(X(26), Y(0)));
  EXPECT_FALSE(m::Ruutu_pisteessä(X(0), Y(24)));
  EXPECT_TRUE(m::Ruutu_pisteessä(X(25), Y(23)));
}

TEST_F(Ristikon_osoitin, APressOnALetterMovesTheCursor) {
  m::Hiiri_alas(X(2), Y(2), true, näkymä);
  EXPECT_EQ(m::Kursori_rivi, 2);
  EXPECT_EQ(m::Suunta, 0);
  EXPECT_FALSE(m::Osoitin_sanan_ulkopuolella);
  EXPECT_EQ(näkymä.mittari.back(), Ruutu(2, 2).Pystypistepaikka);
  // Outside every word: the cursor stays, the gauge still follows, and a
  // click or double click plays nothing.
  m::Hiiri_alas(X(5), Y(5), true, näkymä);
  EXPECT_EQ(m::Kursori_rivi, 2);
  EXPECT_EQ(näkymä.mittari.size(), 2u);
  EXPECT_FALSE(m::Kaksoisklikkaus_soittaa());
  EXPECT_FALSE(m::Klikkaus_soittaa());
}

TEST_F(Ristikon_osoitin, AClickPlaysOnlyASolvedWord) {
  m::Hiiri_alas(X(2), Y(2), true, näkymä);
  EXPECT_FALSE(m::Klikkaus_soittaa());
  EXPECT_TRUE(m::Kaksoisklikkaus_soittaa());
  // The same press now plays, because the solved state is read at the click and not stored by the
  // press.
  m::Ratkaistut_sanat[0] = true;
  EXPECT_TRUE(m::Klikkaus_soittaa());
}

TEST_F(Ristikon_osoitin, HoverTexts) {
  EXPECT_EQ(Vihje(2, 2), u"vihje talo"_s);
  EXPECT_EQ(Vihje(1, 0), u"vihje auto"_s);
  // The leading space is trimmed before the comparison, so talo counts as the word already shown.
  EXPECT_EQ(Vihje(2, 2, u" vihje talo"_s), u"Ratkaise kohta!"_s);
  // The crossing is talo's start, where the rule picks the down word.
  EXPECT_EQ(Vihje(2, 0), u"Pystysanan vihje: vihje talo\r\n\r\nVaakasanan vihje: vihje auto"_s);
  m::Ratkaistut_sanat[1] = true;  // auto solved: talo's clue alone
  EXPECT_EQ(Vihje(2, 0), u"vihje talo"_s);
  // With both words solved the rule falls back to the down word at its start, so talo's listening
  // text appears.
  m::Ratkaistut_sanat[0] = true;
  EXPECT_EQ(Vihje(2, 0), u"Kuuntele ratkaistu kohta klikkaamalla sitä hiirellä."_s);
  EXPECT_TRUE(Vihje(5, 5).isEmpty());
  EXPECT_TRUE(m::Osoitin_sanan_ulkopuolella);
  EXPECT_TRUE(m::Osoittimen_vihje(X(2), Y(2), {}, false).isEmpty());
}

TEST_F(Ristikon_osoitin, HoverKinds) {
  const auto laji = [](int sarake, int rivi, const QString& vihjerivi = {}) {
    m::Osoittimen_kohta k = m::Osoittimen_kohta::Ulkona;
    // Hints are off here, so the kinds are checked apart from the text.
    m::Osoittimen_vihje(X(sarake), Y(rivi), vihjerivi, false, &k);
    return k;
  };
  EXPECT_EQ(laji(2, 2), m::Osoittimen_kohta::Vihje);
  EXPECT_EQ(laji(2, 0), m::Osoittimen_kohta::Vihje);
  EXPECT_EQ(laji(2, 2, u" vihje talo"_s), m::Osoittimen_kohta::Korostettu);
  EXPECT_EQ(laji(5, 5), m::Osoittimen_kohta::Tyhjä_ruutu);
  EXPECT_EQ(laji(26, 0), m::Osoittimen_kohta::Ulkona);
  m::Ratkaistut_sanat[0] = true;
  EXPECT_EQ(laji(2, 2), m::Osoittimen_kohta::Ratkaistu);
}

TEST_F(Ristikon_osoitin, AHoverNeverMovesTheCursor) {
  // Starts across, while the hovered cell belongs only to talo and switches the direction to down
  // for a moment; the checks below would catch a missing restore.
  Kursori(0, 0, 1);
  Vihje(2, 3);
  EXPECT_EQ(m::Kursori_sarake, 0);
  EXPECT_EQ(m::Kursori_rivi, 0);
  EXPECT_EQ(m::Suunta, 1);
  EXPECT_EQ(näkymä.korostuksia, 0);
}

}  // namespace
