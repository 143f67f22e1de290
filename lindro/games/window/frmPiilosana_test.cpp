// Lindro's word-search window offscreen, driven by its events: the load and
// its layout, words found with the mouse and with the keyboard cursor, a
// wrong selection, the hint list, help, listening, dictionary and back.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/scoring/Pisteytystesti.h"
#include "engine/shell/mYleinen.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/games/Pelitesti.h"
#include "lindro/games/window/frmPiilosana.h"

#include "platform/drawing/colorvalue.h"
#include "platform/forms/keycodes.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
namespace ps = mPiilosana;

// Opens the real window on a small exercise and drives it through its public handlers, then checks
// mPiilosana's shared state, the score slots and the lines the service hooks log. Avaa loads,
// shows and paints the window; the small helpers turn cells and key codes into events. The game
// state is global, so it is reset before and after each test, and the tests unload the window they
// opened. Word positions come from the generator, so most tests look up where a word lies instead
// of assuming it.
class Piilosanaikkuna_test : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mTuote::Nykyinen = Tuote::Lindro;
    ps::Nollaa();
    // Class 1 gives the 11 by 11 grid that the numbers in the tests build on; a test for another
    // size changes it before Avaa.
    mYleinen::Nykyinen_luokka = 1;
  }
  void TearDown() override {
    // The forms are cleared before the game state they read is reset.
    platform::formtesting::reset();
    ps::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }
  lindro::frmPiilosana& Avaa(const std::vector<QString>& sanat = {u"bil"_s, u"hus"_s, u"katt"_s}) {
    mHarjoitukset::Ladattu_harjoitus = pelitesti::Harjoitus(sanat);
    ps::Harjoitusindeksi = 4;
    Aloita_harjoitus(13);
    auto& ikkuna = platform::forms::Load<lindro::frmPiilosana>();
    ikkuna.Show();
    platform::DoEvents();
    // Called directly so that the grid counts as painted; box_MouseDown would otherwise ignore the
    // presses that follow.
    ikkuna.box_Paint();
    return ikkuna;
  }
  static const PiilosanaTietue& Sana(const QString& sana) {
    for (const PiilosanaTietue& s : ps::Sanat)
      if (s.Sana == sana) return s;
    static const PiilosanaTietue tyhjä;
    return tyhjä;
  }
  // Gives the 0-based place in the word list, or -1 if the word is missing. The lookup needs
  // capitals: the exercise is given "katt", and the test asks for "KATT".
  static int Indeksi(const QString& sana) {
    for (std::size_t i = 0; i < ps::Sanat.size(); ++i)
      if (ps::Sanat[i].Sana == sana) return static_cast<int>(i);
    return -1;
  }
  // The 0-based cell of the last letter. Direction 2 runs right and the other case is taken as
  // down: KATT from column 3, row 5 to the right ends at cell (5, 4).
  static std::pair<int, int> Loppu(const PiilosanaTietue& s) {
    const int n = static_cast<int>(s.Sana.size()) - 1;
    return s.Suunta == 2 ? std::pair{s.Sarake - 1 + n, s.Rivi - 1} : std::pair{s.Sarake - 1, s.Rivi - 1 + n};
  }
  // A press in the middle of a cell, in the box's twips.
  static void Paina_ruutua(lindro::frmPiilosana& f, int x, int y, int painike = 1) {
    const float k = static_cast<float>(f.Ruudun_koko);
    // The half cell keeps the press clear of the borders: with cells of 480, column 2 is pressed
    // at 1200, and 1200 / 480 rounds down to 2.
    f.box_MouseDown(painike, 0, (x + 0.5F) * k, (y + 0.5F) * k);
  }
  // The handlers take the code by reference, so the by-value parameter here provides a variable
  // and the tests can pass constants.
  static void Näppäin(lindro::frmPiilosana& f, int koodi) { f.Form_KeyDown(koodi, 0); }
  static void Merkki(lindro::frmPiilosana& f, int merkki) { f.Form_KeyPress(merkki); }
};

TEST_F(Piilosanaikkuna_test, lataus_asettelee_ruudukon_ja_vihjeet) {
  auto& f = Avaa();
  EXPECT_EQ(ps::Leveys, 11);
  EXPECT_EQ(ps::Sanamäärä, 3);
  // Index 2 is the third hint, so the labels for all three words were loaded.
  ASSERT_TRUE(f.LB_vihjesana.exists(2));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(f.LB_vihjesana(i).Visible());
    EXPECT_EQ(f.LB_vihjesana(i).Caption(), ps::Sanat[std::size_t(i)].Vihje);
    EXPECT_EQ(f.LB_vihjesana(i).ForeColor(), ps::Vihjeväri);
  }
  EXPECT_EQ(f.LB_vihjesana(0).BackColor(), 0xFFFFC0);
  EXPECT_EQ(f.LB_vihjesana(1).BackColor(), 0xFFFF80);
  // The first word is current after the load, so its hint alone carries the underline, though the
  // others are loaded from that same label.
  EXPECT_TRUE(f.LB_vihjesana(0).Font().Underline);
  EXPECT_FALSE(f.LB_vihjesana(1).Font().Underline);
  EXPECT_LT(f.LB_vihjesana(0).Top(), f.LB_vihjesana(1).Top());
  EXPECT_GT(f.Ruudun_koko, 0);
  EXPECT_DOUBLE_EQ(f.box.Width(), 11 * f.Ruudun_koko);
  // Pieces are numbered from 0, so 11 by 11 cells end at 120.
  EXPECT_TRUE(f.kuva.exists(120));
  EXPECT_FALSE(f.kuva(0).Visible());
  // Slot 1 belongs to the first word; 100 points are shared evenly among three words.
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 100.0F / 3);
  EXPECT_TRUE(f.Ruudukko_piirretty);
  EXPECT_FALSE(Rivit(u"tilarivi 0.0 0.0 0 0"_s).isEmpty());
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, kuva_galleriaan) {
  using testsupport::boundsOf;
  using testsupport::countPixels;
  using testsupport::nearColour;
  using testsupport::runsOf;
  // Must be in place before Avaa, because the load measures text to choose the font sizes and the
  // cell size.
  platform::setTextMeasurer(&mittari);
  auto& f = Avaa({u"bil"_s, u"hus"_s, u"katt"_s, u"hund"_s, u"fisk"_s});
  f.box.Refresh();
  const QImage kuva = Näkymä(f);
  testsupport::toGallery(kuva, u"frmPiilosana.png"_s);
  const auto väri = [](std::int32_t arvo) { return nearColour(platform::colorFromRgbValue(arvo), 24); };
  // Converts twips to pixels at 15 twips a pixel: a cell of 480 twips is 32 pixels.
  const auto px = [](double twipit) { return static_cast<int>(std::lround(twipit / 15)); };

  // The hint list a fifth of the panel wide, 3 % of the panel's height in
  // from its top left; the grid right of it, square, G cells of one size.
  const QRect paneeli = Ikkunassa(f, f.Paneeli), sanat = Ikkunassa(f, f.PicSanat), ruudukko = Ikkunassa(f, f.box);
  EXPECT_NEAR(sanat.left() - paneeli.left(), px(f.Paneeli.Height() * 0.03), 1);
  EXPECT_NEAR(sanat.top() - paneeli.top(), px(f.Paneeli.Height() * 0.03), 1);
  EXPECT_NEAR(sanat.width(), px(f.Paneeli.Width() / 5), 1);
  EXPECT_GT(ruudukko.left(), sanat.right());
  EXPECT_EQ(ruudukko.width(), ruudukko.height());
  EXPECT_NEAR(ruudukko.width(), px(11 * f.Ruudun_koko), 1);
  // The panel's grey between the two.
  const QRect väli(sanat.right() + 2, ruudukko.top(), ruudukko.left() - sanat.right() - 4, ruudukko.height());
  EXPECT_EQ(countPixels(kuva, väli, väri(0xC0C0C0)), väli.width() * väli.height());

  // The grid on its ground, 11 rows and 11 columns of letters, and the one
  // cursor cell in its own fill where the cursor stands.
  EXPECT_GT(countPixels(kuva, ruudukko, väri(ps::Taustaväri)), ruudukko.width() * ruudukko.height() / 2);
  EXPECT_EQ(runsOf(kuva, ruudukko, Qt::Vertical, väri(ps::Kirjainväri)), 11);
  EXPECT_EQ(runsOf(kuva, ruudukko, Qt::Horizontal, väri(ps::Kirjainväri)), 11);
  const QRect kohdistin = boundsOf(kuva, ruudukko, väri(ps::Kohdistinväri));
  const int ruutu = px(f.Ruudun_koko);
  EXPECT_NEAR(kohdistin.width(), ruutu, 1);
  EXPECT_NEAR(kohdistin.height(), ruutu, 1);
  // Compared with the cursor's own position, since the load puts it in a random cell.
  EXPECT_NEAR(kohdistin.left() - ruudukko.left(), px(ps::Kohdistin_sarake * f.Ruudun_koko), 1);
  EXPECT_NEAR(kohdistin.top() - ruudukko.top(), px(ps::Kohdistin_rivi * f.Ruudun_koko), 1);

  // Five hints, one a stripe, the stripes alternating from the lighter one,
  // each hint's text on one line at the top of its stripe; the current
  // word's hint, the first, underlined.
  for (int i = 0; i < 5; ++i) {
    const QRect vihje = Ikkunassa(f, f.LB_vihjesana(i));
    // The two stripe colours differ in one byte, C0 against 80, so the other stripe's colour is
    // searched for with a tolerance of 8 instead of 24.
    const std::int32_t raita = i % 2 == 0 ? 0xFFFFC0 : 0xFFFF80, toinen = i % 2 == 0 ? 0xFFFF80 : 0xFFFFC0;
    EXPECT_GT(countPixels(kuva, vihje, väri(raita)), vihje.width() * vihje.height() / 2) << i;
    EXPECT_EQ(countPixels(kuva, vihje, nearColour(platform::colorFromRgbValue(toinen), 8)), 0) << i;
    const QRect teksti = boundsOf(kuva, vihje, väri(ps::Vihjeväri));
    EXPECT_FALSE(teksti.isEmpty()) << i;
    // Before a word is found its hint has one line, which must stay in the upper half and leave
    // the lower half to the solution.
    EXPECT_LT(teksti.bottom(), vihje.center().y()) << i;
    bool alleviivattu = false;
    // An underline shows as a pixel row that is almost entirely text colour: for a text 100 pixels
    // wide, more than 90 pixels. Letters alone leave too many gaps for that.
    for (int y = teksti.top(); y <= teksti.bottom(); ++y)
      alleviivattu |= countPixels(kuva, QRect(teksti.left(), y, teksti.width(), 1), väri(ps::Vihjeväri)) > teksti.width() * 9 / 10;
    EXPECT_EQ(alleviivattu, i == 0) << i;
  }
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, ruudukon_koko_kurssin_mukaan) {
  // Set before Avaa, because the load reads the class when it chooses the grid's size.
  mYleinen::Nykyinen_luokka = 6;
  auto& f = Avaa();
  EXPECT_EQ(ps::Leveys, 13);
  EXPECT_EQ(ps::Ruudukko.Leveys(), 13);
  EXPECT_TRUE(f.kuva.exists(13 * 13 - 1));
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, sana_löytyy_hiirellä) {
  auto& f = Avaa();
  const int i = Indeksi(u"KATT"_s);
  const PiilosanaTietue& s = ps::Sanat[std::size_t(i)];
  const auto [x1, y1] = Loppu(s);
  Paina_ruutua(f, s.Sarake - 1, s.Rivi - 1);
  // The cell code is column times 100 plus row, both from 0: a word at column 3, row 5 gives 204.
  EXPECT_EQ(ps::Alkuruutu, (s.Sarake - 1) * 100 + s.Rivi - 1);
  EXPECT_EQ(ps::Nykyinen_sana, i + 1);
  // A second press on the start neither ends nor cancels it.
  Paina_ruutua(f, s.Sarake - 1, s.Rivi - 1);
  EXPECT_NE(ps::Alkuruutu, -1);
  // Empties the log so that the sound line checked below can come only from finding the word.
  platform::formtesting::log().clear();
  Paina_ruutua(f, x1, y1);
  EXPECT_TRUE(ps::Löydetyt[std::size_t(i)]);
  EXPECT_EQ(ps::Löydettyjä, 1);
  EXPECT_EQ(ps::Alkuruutu, -1);
  EXPECT_EQ(f.LB_vihjesana(i).ForeColor(), ps::Löytöväri);
  // The solution is added on a new line under the hint, in the second half of its stripe.
  EXPECT_EQ(f.LB_vihjesana(i).Caption(), s.Vihje + u"\n  "_s + s.Teksti + u" "_s + s.Lisätieto1);
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni %1 1"_s.arg(s.Sanan_ääni)});
  EXPECT_EQ(mPisteytys::Pistepaikat[0].Ansaitut > 0, true);
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, väärä_valinta_ja_oikea_painike_peruu) {
  auto& f = Avaa({u"bil"_s});
  const PiilosanaTietue& s = ps::Sanat[0];
  const int x0 = s.Sarake - 1, y0 = s.Rivi - 1;
  Paina_ruutua(f, x0, y0);
  // One column and two rows away: not a straight line.
  const int x1 = x0 + 1 < 11 ? x0 + 1 : x0 - 1;
  const int y1 = y0 + 2 < 11 ? y0 + 2 : y0 - 2;
  Paina_ruutua(f, x1, y1);
  EXPECT_EQ(ps::Virheitä, 1);
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Virheet, 1);
  // A wrong end counts as an error but keeps the start, so the pupil can try another end from the
  // same cell.
  EXPECT_EQ(ps::Alkuruutu, x0 * 100 + y0);
  // The right button cancels the start from any cell of the grid, not just from the start itself.
  Paina_ruutua(f, 0, 0, 2);
  EXPECT_EQ(ps::Alkuruutu, -1);
  EXPECT_EQ(ps::Löydettyjä, 0);
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, ristikkäisten_sanojen_ruudussa_suurempi_indeksi_tulee_nykyiseksi) {
  auto& f = Avaa();
  // Two words by hand, crossing on the shared A.
  ps::Sanat.clear();
  // Positions count from 1. KATT runs right from column 1, row 2 and BAD down from column 2, row
  // 1, so both have their A at column 2, row 2, which is cell (1, 1) from 0.
  for (const auto& [sana, x, y, suunta] : {std::tuple{u"KATT"_s, 1, 2, 2}, std::tuple{u"BAD"_s, 2, 1, 4}}) {
    PiilosanaTietue s;
    s.Sana = sana;
    s.Sarake = std::int16_t(x);
    s.Rivi = std::int16_t(y);
    s.Suunta = std::int16_t(suunta);
    ps::Sanat.push_back(s);
  }
  // The grid was built from the generated words, so it has to be formed again from the two put in
  // by hand.
  ps::Muodosta_ruudukko();
  Paina_ruutua(f, 1, 1);
  // The cell carries the bits of words 0 and 1. The search starts from the highest index, so BAD
  // becomes current, as number 2.
  EXPECT_EQ(ps::Nykyinen_sana, 2);
  EXPECT_EQ(ps::Alkuruutu, 101);
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, painallus_ennen_piirtoa_ei_tee_mitään) {
  auto& f = Avaa();
  // Puts the window back to the state before its first painting.
  f.Ruudukko_piirretty = false;
  Paina_ruutua(f, 3, 3);
  EXPECT_EQ(ps::Alkuruutu, -1);
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, näppäimistöllä_kohdistin_kiertää_ja_enter_merkitsee) {
  auto& f = Avaa({u"bil"_s});
  // From the last cell, Down passes into the next column and Right into the next row, and both
  // wrap round to the first cell.
  ps::Kohdistin_sarake = ps::Kohdistin_rivi = 10;
  Näppäin(f, platform::vk::Down);
  EXPECT_EQ(std::pair(int(ps::Kohdistin_sarake), int(ps::Kohdistin_rivi)), std::pair(0, 0));
  ps::Kohdistin_sarake = ps::Kohdistin_rivi = 10;
  Näppäin(f, platform::vk::Right);
  EXPECT_EQ(std::pair(int(ps::Kohdistin_sarake), int(ps::Kohdistin_rivi)), std::pair(0, 0));
  ps::Kohdistin_sarake = 4;
  ps::Kohdistin_rivi = 0;
  Näppäin(f, platform::vk::Home);
  EXPECT_EQ(std::pair(int(ps::Kohdistin_sarake), int(ps::Kohdistin_rivi)), std::pair(4, 10));
  // The keypad's 8 acts as the up arrow, so the cursor goes from row 10 to row 9.
  Näppäin(f, platform::vk::Numpad0 + 8);
  EXPECT_EQ(int(ps::Kohdistin_rivi), 9);

  const PiilosanaTietue& s = ps::Sanat[0];
  ps::Kohdistin_sarake = static_cast<std::int16_t>(s.Sarake - 1);
  ps::Kohdistin_rivi = static_cast<std::int16_t>(s.Rivi - 1);
  Merkki(f, 13);
  EXPECT_NE(ps::Alkuruutu, -1);
  // Escape drops the start but leaves the cursor where it is, so the next Enter can mark the same
  // cell again.
  Merkki(f, 27);
  EXPECT_EQ(ps::Alkuruutu, -1);
  Merkki(f, 13);
  const int suunta = s.Suunta == 2 ? platform::vk::Right : platform::vk::Down;
  // One move fewer than there are letters: BIL takes two moves from B to L.
  for (int k = 1; k < s.Sana.size(); ++k) Näppäin(f, suunta);
  Merkki(f, 13);
  EXPECT_EQ(ps::Löydettyjä, 1);
  // The last word: the picture shows whole and the end timer runs; keys
  // change nothing from then on.
  EXPECT_TRUE(f.kuva(0).Visible());
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  const auto ennen = std::pair(ps::Kohdistin_sarake, ps::Kohdistin_rivi);
  Näppäin(f, platform::vk::Left);
  EXPECT_EQ(std::pair(ps::Kohdistin_sarake, ps::Kohdistin_rivi), ennen);
  platform::forms::Unload(f);
}

TEST_F(Piilosanaikkuna_test, vihje_apu_kuuntelu_ja_sanakirja) {
  auto& f = Avaa();
  // The click passes the 0-based label index, while the current word becomes number 3.
  f.LB_vihjesana_Click(2);
  EXPECT_EQ(ps::Nykyinen_sana, 3);
  EXPECT_TRUE(f.LB_vihjesana(2).Font().Underline);
  EXPECT_FALSE(f.LB_vihjesana(0).Font().Underline);
  const PiilosanaTietue s = ps::Sanat[2];
  f.ppSanakirja();
  EXPECT_EQ(Rivit(u"sanakirja"_s), QStringList{u"sanakirja %1 1 0 |"_s.arg(s.Vihje)});
  EXPECT_EQ(mPisteytys::Pistepaikat[3].Sanakirjakerrat, 1);
  f.ppApunäyttö();
  EXPECT_EQ(apusivu.Ratkaisu, s.Teksti);
  EXPECT_EQ(apusivu.Suomennos, s.Vihje);
  EXPECT_EQ(apusivu.Ratkaisun_ääni, s.Sanan_ääni);
  EXPECT_EQ(mPisteytys::Pistepaikat[3].Apukerrat, 1);
  // Help moves the cursor to the word's first letter; 1 is added because the word's position
  // counts from 1.
  EXPECT_EQ(std::pair(ps::Kohdistin_sarake + 1, ps::Kohdistin_rivi + 1), std::pair(int(s.Sarake), int(s.Rivi)));
  f.ppKuuntelu();
  EXPECT_EQ(mPisteytys::Pistepaikat[3].Kuuntelukerrat, 1);
  EXPECT_EQ(Rivit(u"ääni"_s).back(), u"ääni %1 1"_s.arg(s.Sanan_ääni));
  // From the grid the dictionary opens empty and costs nothing.
  Paina_ruutua(f, 0, 0);
  f.ppSanakirja();
  EXPECT_EQ(Rivit(u"sanakirja"_s).back(), u"sanakirja  2 0 |"_s);
  EXPECT_EQ(mPisteytys::Pistepaikat[3].Sanakirjakerrat, 1);
  // Going back unloads the window itself, so this test has no Unload of its own.
  f.ppPalaa();
  EXPECT_TRUE(mVxPalkkiKoodi::Ikkuna_suljetaan);
}

}  // namespace
