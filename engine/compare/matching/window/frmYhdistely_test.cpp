// The matching window offscreen, driven by its events: its load and layout,
// dragging, double-clicking and Enter, the colours and captions it shows,
// score events and sounds, the end of the exercise, the popups and the
// toolbar commands, and Lindro's variant.
#include "engine/compare/matching/Yhdistelytesti.h"
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/compare/matching/window/Yhdistelyn_asettelu.h"
#include "engine/compare/matching/window/frmYhdistely.h"

#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/vbstrings.h"

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;

// The first two items have one gap each. The third has two, so its single word label carries both
// words and one match fills both gaps.
HarjoitusTiedostoTietue Kolme_lausetta() {
  using yhdistelytesti::Kohta;
  HarjoitusTiedostoTietue h = yhdistelytesti::Harjoitus(
      {Kohta{u"Jag har en hund."_s, u"Jag har (1)."_s, {{u"en hund"_s, u"koira"_s, u"11"_s, u"hund"_s}}, 0, u"21"_s},
       Kohta{u"Där står en buss."_s, u"Där står (1)."_s, {{u"en buss"_s, u"bussi"_s, u"3"_s, u"buss"_s}}, 0, {}},
       Kohta{u"Mamma och pappa är hemma."_s,
             u"(1) och (2) är hemma."_s,
             {{u"Mamma"_s, u"äiti"_s, u"16"_s, u"mamma"_s}, {u"pappa"_s, u"isä"_s, u"20"_s, u"pappa"_s}},
             0,
             {}}});
  h.Tehtävät[1].Luku1 = 1;  // the first item has a picture
  return h;
}

class Yhdistelyikkuna_test : public Harjoitusikkunatesti {
protected:
  // mYhdistely keeps its items and exercise number at namespace level, so they are cleared before
  // and after each test. Otherwise one test's exercise would still be there when the next begins.
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mYhdistely::Nollaa();
    // The article is a leading word the dictionary look-up drops.
    mYleisetTolp::Poikkeuslista = QStringList{u"en"_s, u"ett"_s};
  }
  void TearDown() override {
    platform::formtesting::reset();
    mYhdistely::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }

  // Puts the exercise, the score places and the exercise number into the globals before Load,
  // because the window is built from them. The scoring callback belongs to the form's own game
  // object, so it can only be replaced once the form exists, and before the first input.
  frmYhdistely& Avaa(const HarjoitusTiedostoTietue& h = Kolme_lausetta(), std::int16_t numero = 5) {
    mHarjoitukset::Ladattu_harjoitus = h;
    // Items count from 1, so Alkiot has one entry more than there are items: three items make size
    // 4, and 4 - 1 = 3 places.
    mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(h.Tehtävät.Alkiot.size() - 1), {});
    mYhdistely::Harjoitusnumero = numero;
    Aloita_harjoitus(Harjoitustyyppi::Yhdistely);
    frmYhdistely& ikkuna = platform::forms::Load<frmYhdistely>();
    ikkuna.Peli.Pisteytä = Kirjaa_pisteet();
    ikkuna.Show();
    // Events queued by showing the window run here, so that clearing the log afterwards leaves a
    // test with only the entries it causes itself.
    platform::DoEvents();
    log().clear();
    return ikkuna;
  }

  // The word label that shows item k.
  static int Sana(frmYhdistely& f, int k) {
    // Word labels are numbered independently of the items, so a test that wants the word of item k
    // has to search for it. The labels in use start from 1, which leaves 0 free to mean that no
    // label shows the item.
    for (int i = 1; i <= f.Peli.Kohtien_lkm(); ++i)
      if (f.Peli.Sanan_kohta(i) == k) return i;
    return 0;
  }
  static std::int32_t Väri(Yhdistelyväri v) { return static_cast<std::int32_t>(Värisarjan_väri(v)); }
};

TEST(Yhdistelyn_asettelu, mitat_näytöstä_ja_paneelista) {
  // A 1024-pixel screen and a panel of 15360 x 10270 twips with 6 items.
  EXPECT_EQ(Yhdistelyn_asettelu::Marginaali(15360, 15), 102);
  const auto kuvat = Yhdistelyn_asettelu::Kuvat(15360, 10270, 6, 102);
  EXPECT_EQ(kuvat.Koko, 1321);
  EXPECT_EQ(kuvat.Väli, 234);
  // Entry 0 is no picture. The first top is 2 x 234 = 468 and each later one is 1321 + 234 = 1555
  // lower. The sixth picture ends at 8243 + 1321 = 9564, inside the panel's 10270.
  EXPECT_EQ(kuvat.Ylä, (std::vector<std::int32_t>{0, 468, 2023, 3578, 5133, 6688, 8243}));
  const auto lauseet = Yhdistelyn_asettelu::Lauseet(15360, kuvat.Koko, 102);
  EXPECT_DOUBLE_EQ(lauseet.Leveys, 8808);
  EXPECT_DOUBLE_EQ(lauseet.Korkeus, 1056);
  EXPECT_DOUBLE_EQ(lauseet.Vasen, 1831);
  // The offset counts from a point 100 above the picture's top: 468 - 100 = 368, so it has to be
  // 332 for the sentence to start at 700.
  EXPECT_DOUBLE_EQ(468 - 100 + lauseet.Ylä_kehyksestä, 700);
  EXPECT_EQ(Yhdistelyn_asettelu::Sanojen_leveysraja(15360, 102), 3943);
  // Few items: the width decides.
  EXPECT_EQ(Yhdistelyn_asettelu::Kuvat(15360, 10270, 2, 102).Koko, 1739);
}

TEST(Yhdistelyn_asettelu, varjon_siirto_fonttikoon_mukaan) {
  // The sizes stand on both sides of each step: 15.9 still gives 9.5 where 16 gives 14.5, and the
  // next step lies between 18 and 19.
  const std::vector<std::pair<double, double>> tapaukset{{8, 9.5}, {15.9, 9.5}, {16, 14.5}, {18, 14.5}, {19, 20}};
  for (const auto& [koko, siirto] : tapaukset) EXPECT_DOUBLE_EQ(Yhdistelyn_asettelu::Varjon_siirto(koko), siirto) << koko;
}

// The pupil's lightened backgrounds: the theme picture (green 90) is
// lightened by 0.7 under the pictures and sentences, 90 + 0.7 x 165, and by
// 0.5 under the words, 90 + 0.5 x 165.
TEST_F(Yhdistelyikkuna_test, vaalennettu_tausta) {
  frmYhdistely& f = Avaa();
  const QImage kuva = f.PicTausta.Image();
  ASSERT_FALSE(kuva.isNull());
  const int y = kuva.height() / 2;
  // Sampled a fiftieth of the width in from each edge, well inside the two differently lightened
  // areas. In a picture 1000 pixels wide these are columns 20 and 979. The tolerance of 4 absorbs
  // rounding in the stored picture and its scaling.
  EXPECT_NEAR(kuva.pixelColor(kuva.width() / 50, y).green(), 205.5, 4);
  EXPECT_NEAR(kuva.pixelColor(kuva.width() - 1 - kuva.width() / 50, y).green(), 172.5, 4);
}

// Without the setting the theme picture stays as stored.
TEST_F(Yhdistelyikkuna_test, tausta_ilman_vaalennusta) {
  // Has to be set before the window is opened, since the picture is read straight after loading
  // and nothing asks for it to be made again.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat = 0;
  frmYhdistely& f = Avaa();
  const QImage kuva = f.PicTausta.Image();
  ASSERT_FALSE(kuva.isNull());
  EXPECT_NEAR(kuva.pixelColor(kuva.width() / 50, kuva.height() / 2).green(), 90, 4);
}

TEST_F(Yhdistelyikkuna_test, lataus_asettelee_lauseet_sanat_ja_kuvat) {
  log() << u"ennen"_s;
  frmYhdistely& f = Avaa();
  EXPECT_FALSE(mOdotusProgress::Odotus().Auki());
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
  EXPECT_TRUE(f.PicTausta.Visible());
  // An assertion rather than an expectation, because the loop below indexes labels 1 to 3 and must
  // not run if fewer were created.
  ASSERT_EQ(f.lblLause.UBound(), 3);
  ASSERT_EQ(f.lblSana.UBound(), 3);
  // All sentences share one font size, so the first label's size serves as the measure for the
  // others and for the words.
  const double koko = f.lblLause(1).Font().Size;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(f.lblLause(i).Caption(), platform::vb::Trim(mYhdistely::Yhdistelykohdat[std::size_t(i)].Aukkolause)) << i;
    EXPECT_DOUBLE_EQ(f.lblLause(i).Font().Size, koko);
    EXPECT_TRUE(f.lblLause(i).Visible());
    EXPECT_EQ(f.lblLause(i).ForeColor(), Väri(Yhdistelyväri::Normaali));
    EXPECT_EQ(f.lblSana(i).Caption(), f.Peli.Sanan_teksti(i));
    EXPECT_EQ(f.lblLauseVarjo(i).Caption(), f.lblLause(i).Caption());
    // Each word sits at the height of its row's picture, right of the sentences.
    EXPECT_GT(f.lblSana(i).Left(), f.lblLause(1).Left() + f.Pisimmän_lauseen_leveys);
    EXPECT_GE(f.lblSana(i).Top(), f.picPKtausta(i).Top());
  }
  // The word font is fitted below the sentence font, never below 8.
  EXPECT_LE(f.lblSana(1).Font().Size, std::max(8.0, koko - 1));
  EXPECT_GE(f.lblSana(1).Font().Size, 8);
  // Item 1's picture stands inside its white frame; item 2's frame is empty.
  EXPECT_EQ(&f.imgKuva(1).Container(), &f.picPKtausta(1));
  EXPECT_DOUBLE_EQ(f.imgKuva(1).Left(), 65);
  EXPECT_FALSE(f.imgKuva(1).Picture().isNull());
  EXPECT_EQ(&f.imgKuva(2).Container(), &f.PicTausta);
  EXPECT_TRUE(f.picPKtausta(2).Visible());
  // A second resize moves nothing.
  const double vasen = f.lblSana(2).Left();
  // The layout must come from the panel and not from the labels' present places, or each resize
  // would shift them further.
  f.Form_Resize();
  EXPECT_DOUBLE_EQ(f.lblSana(2).Left(), vasen);
}

// Loads the window by hand instead of through Avaa, which ends by clearing the log and would wipe
// the very entries checked here.
TEST_F(Yhdistelyikkuna_test, lataus_antaa_tilarivin_ja_vihjeet) {
  mHarjoitukset::Nykyinen_harjoitus = 5;
  log().clear();
  mYhdistely::Harjoitusnumero = 5;
  mHarjoitukset::Ladattu_harjoitus = Kolme_lausetta();
  mYleisetTolp::Alusta_pistepaikat(3, {});
  Aloita_harjoitus(Harjoitustyyppi::Yhdistely);
  platform::forms::Load<frmYhdistely>();
  EXPECT_EQ(Rivit(u"vihjeet"_s), QStringList{u"vihjeet frmYhdistely"_s});
  EXPECT_EQ(Rivit(u"tilarivi"_s), QStringList{u"tilarivi 0.0 0.0 0 0 Verbin muodot"_s});
}

TEST_F(Yhdistelyikkuna_test, oikea_pudotus_ratkaisee_ja_soittaa_lauseen) {
  frmYhdistely& f = Avaa();
  const int hund = Sana(f, 1);
  // The word is dragged onto the sentence, and the drop alone checks the pair; no click or key is
  // needed after it.
  Vedä(f.lblSana(hund), f.lblLause(1));
  EXPECT_EQ(f.lblLause(1).Caption(), u"Jag har en hund."_s);
  EXPECT_EQ(f.lblLauseVarjo(1).Caption(), u"Jag har en hund."_s);
  EXPECT_EQ(f.lblLause(1).ForeColor(), Väri(Yhdistelyväri::Oikein));
  EXPECT_EQ(f.lblSana(hund).ForeColor(), Väri(Yhdistelyväri::Oikein));
  // A record begins with the item charged and the event code. These tests expect 7 for a right
  // pair, 3 for a wrong one, 4 for the help screen, 5 for the dictionary and 6 for listening.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 7, 100}}));
  EXPECT_EQ(Rivit(u"lause"_s), QStringList{u"lause 1"_s});
  // The third number follows the solved pairs: 1 here, and 3 once the whole exercise is done. The
  // last entry is taken because earlier updates may stand before it.
  EXPECT_EQ(Rivit(u"tilarivi"_s).last(), u"tilarivi 0.0 0.0 1 0 Verbin muodot"_s);
  // -1 means that nothing is selected. A checked pair must clear both sides, or the next press
  // would be paired with a leftover.
  EXPECT_EQ(f.Peli.Valittu_sana, -1);
  EXPECT_EQ(f.Peli.Valittu_lause, -1);
}

TEST_F(Yhdistelyikkuna_test, väärä_pudotus_värittää_ja_ajastin_palauttaa) {
  frmYhdistely& f = Avaa();
  const int buss = Sana(f, 2);
  Vedä(f.lblSana(buss), f.lblLause(1));
  EXPECT_EQ(f.lblLause(1).ForeColor(), Väri(Yhdistelyväri::Väärin));
  EXPECT_EQ(f.lblSana(buss).ForeColor(), Väri(Yhdistelyväri::Väärin));
  // The gap mark (1) is shown as five underscores, and it stays that way because a wrong word is
  // never written into the sentence.
  EXPECT_EQ(f.lblLause(1).Caption(), u"Jag har _____."_s);
  // Charged to the sentence's item.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 3, 100}}));
  EXPECT_TRUE(f.timerPalauta_värit.Enabled());
  // Runs the timer's event at once instead of waiting for its interval. The event also has to
  // switch the timer off, so the colours are restored once and not over and over.
  f.timerPalauta_värit.fire();
  EXPECT_FALSE(f.timerPalauta_värit.Enabled());
  EXPECT_EQ(f.lblLause(1).ForeColor(), Väri(Yhdistelyväri::Normaali));
  EXPECT_EQ(f.lblSana(buss).ForeColor(), Väri(Yhdistelyväri::Normaali));
}

// Besides dragging there are two ways to check a pair, and both need the other half selected
// first: a double-click on the word, or Enter when a word and a sentence are both selected.
TEST_F(Yhdistelyikkuna_test, kaksoisnapsautus_ja_enter_tarkistavat_valinnan) {
  frmYhdistely& f = Avaa();
  // A sentence pressed, then a word double-clicked.
  Napsauta(f.lblLause(2));
  EXPECT_EQ(f.lblLause(2).ForeColor(), Väri(Yhdistelyväri::Korostettu));
  Kaksoisnapsauta(f.lblSana(Sana(f, 2)));
  EXPECT_TRUE(f.Peli.Lause_ratkaistu(2));
  // A word pressed, the sentence pressed, then Enter.
  Napsauta(f.lblSana(Sana(f, 3)));
  Napsauta(f.lblLause(3));
  // 13 is the character code of the carriage return that the Enter key sends.
  int enter = 13;
  f.Form_KeyPress(enter);
  EXPECT_TRUE(f.Peli.Lause_ratkaistu(3));
  EXPECT_EQ(f.lblLause(3).Caption(), u"Mamma och pappa är hemma."_s);
  // Two records for two solved pairs: selecting a word or a sentence by a press costs nothing by
  // itself.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{2, 7, 100}, {3, 7, 100}}));
}

TEST_F(Yhdistelyikkuna_test, napsautus_ratkaisemattomaan_sanaan_soittaa_sen) {
  frmYhdistely& f = Avaa();
  Napsauta(f.lblSana(Sana(f, 3)));
  // The sound is asked for by item number, 3, whatever number the word's label has.
  EXPECT_EQ(Rivit(u"sanat"_s), QStringList{u"sanat 3"_s});
  EXPECT_EQ(f.lblSana(Sana(f, 3)).ForeColor(), Väri(Yhdistelyväri::Korostettu));
  // Listening switched off on the toolbar keeps the word silent.
  log().clear();
  // Only the toolbar state changes here. The window has to consult it at the press, because it is
  // already loaded.
  PalkkiTila().Kuuntelu_Disable();
  Napsauta(f.lblSana(Sana(f, 2)));
  EXPECT_TRUE(Rivit(u"sanat"_s).isEmpty());
}

TEST_F(Yhdistelyikkuna_test, viimeinen_pari_lopettaa_harjoituksen) {
  frmYhdistely& f = Avaa();
  // Each word is looked up again by item, so the pairs are right in whatever order the labels show
  // them.
  for (int k = 1; k <= 3; ++k) Vedä(f.lblSana(Sana(f, k)), f.lblLause(k));
  EXPECT_EQ(f.Peli.Oikein_lkm, 3);
  // The bell's timer was off after loading, and the last right pair is what starts it.
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  // The feedback preset: back is the only way on.
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Painikkeet[4].Tila, Painiketila::Pois);
  EXPECT_EQ(Rivit(u"tilarivi"_s).last(), u"tilarivi 0.0 0.0 3 0 Verbin muodot"_s);
  // A solved word only speaks now.
  log().clear();
  Napsauta(f.lblSana(Sana(f, 1)));
  EXPECT_EQ(Rivit(u"sanat"_s), QStringList{u"sanat 1"_s});
  // A press on a solved word must not turn it to the highlight colour, which would hide that it is
  // done.
  EXPECT_EQ(f.lblSana(Sana(f, 1)).ForeColor(), Väri(Yhdistelyväri::Oikein));
}

TEST_F(Yhdistelyikkuna_test, vihjeet_leijuttaessa) {
  frmYhdistely& f = Avaa();
  Liiku(f.lblSana(Sana(f, 1)));
  Liiku(f.lblLause(2));
  // Each move logs two entries in order, first the help text and then the hint. The word's label
  // number varies with the word order, so it is filled in, while the sentence's number is simply
  // its item, 2.
  EXPECT_EQ(log(), (QStringList{u"ohjeteksti %1 koira|0 -1 0 0"_s.arg(Sana(f, 1)), u"sanavihje en hund|hund|koira|0"_s,
                                u"ohjeteksti 2 vihje: Där står en buss.|0 0 0 0"_s,
                                u"kohtavihje vihje: Där står en buss.|0 0 0"_s}));
}

TEST_F(Yhdistelyikkuna_test, sanan_valikko_sanoineen_ja_aiheineen) {
  frmYhdistely& f = Avaa();
  const int k = Sana(f, 1);
  Valikko();
  // The recorded text separates entries with a bar and puts a submenu's entries in brackets. The
  // topic's first number is the item, so the word of item 1 shows 1.0.
  Napsauta(f.lblSana(k), Qt::RightButton);
  EXPECT_EQ(näytetty_valikko, u"&Kuuntele|&Sanakirja[en|hund]|Kieli&oppiaiheet[aihe 1.0]|&Apunäyttö"_s);
  // The look-up word is the bare noun: "en hund" leaves "hund".
  EXPECT_EQ(f.Peli.Hakusana2, u"hund"_s);
  // Without the dictionary and the textbook their entries go.
  PalkkiTila().Sanakirja_Disable();
  PalkkiTila().Tarmelo_Disable();
  Napsauta(f.lblSana(k), Qt::RightButton);
  EXPECT_EQ(näytetty_valikko, u"&Kuuntele|&Apunäyttö"_s);
}

TEST_F(Yhdistelyikkuna_test, lauseen_valikon_sanakirja_avaa_valitun_sanan) {
  frmYhdistely& f = Avaa();
  // Menu entries count from 0, so this picks the second word under the second entry: the
  // dictionary's submenu, then "står".
  Valikko([](platform::Menu& m) { return &m.item(1).item(1); });
  Napsauta(f.lblLause(2), Qt::RightButton);
  // The submenu holds only the words visible around the gap. Offering "en" or "buss" here would
  // give the answer away.
  EXPECT_EQ(näytetty_valikko, u"&Kuuntele lause|&Sanakirja[Där*|står]|&Kielioppiaiheet[aihe 2.0]|&Apunäyttö"_s);
  EXPECT_EQ(Rivit(u"sanakirja"_s), QStringList{u"sanakirja står 2 0 |"_s});
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{2, 5, 100}}));
}

TEST_F(Yhdistelyikkuna_test, sanakirja_ilman_valintaa_veloittaa_ensimmäistä_ratkaisematonta) {
  frmYhdistely& f = Avaa();
  // Set by hand while no word is selected, so that the command has to find an item to charge by
  // itself.
  f.Peli.Sana_klikattu = true;
  f.ppSanakirja();
  // Label and item numbers are chained here: if label 1 shows item 3, the word taken is label 3,
  // and the item charged is the one that label 3 shows.
  const int ensimmäinen = f.Peli.Sanan_kohta(1);
  EXPECT_EQ(pisteet.back(), (Pistetapahtuma_kirjattu{f.Peli.Sanan_kohta(ensimmäinen), 5, 100}));
  // The two spaces enclose an empty look-up word: the dictionary still opens, but with nothing to
  // search for.
  EXPECT_EQ(Rivit(u"sanakirja"_s), QStringList{u"sanakirja  2 0 |"_s});
}

TEST_F(Yhdistelyikkuna_test, apunäyttö_valitsee_ensimmäisen_ratkaisemattoman_sanan) {
  frmYhdistely& f = Avaa();
  f.ppApunäyttö();
  const int valittu = f.Peli.Sanan_kohta(1);
  ASSERT_EQ(f.Peli.Valittu_sana, valittu);
  // The command selects the word without highlighting it, unlike a press by the pupil.
  EXPECT_EQ(f.lblSana(valittu).ForeColor(), Väri(Yhdistelyväri::Normaali));
  const int kohta = f.Peli.Sanan_kohta(valittu);
  const YhdistelykohtaTietue& k = mYhdistely::Yhdistelykohdat[std::size_t(kohta)];
  EXPECT_EQ(apusivu.Ratkaisu, k.Kokonainen_lause);
  EXPECT_EQ(apusivu.Suomennos, u"suomeksi"_s);
  EXPECT_EQ(apusivu.Kohdan_aihelista, QStringList{u"3.2"_s});
  EXPECT_EQ(apusivu.Tehtävän_aihelista, QStringList{u"3.1#a"_s});
  // The list is not empty: it holds a single empty string, so a comparison with an empty list
  // would fail.
  EXPECT_EQ(apusivu.Vaihtoehdot, QStringList{QString()});
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{kohta, 4, 100}}));
}

TEST_F(Yhdistelyikkuna_test, kuuntelu_testitilassa_vain_ratkaistut) {
  frmYhdistely& f = Avaa();
  // -1 is the true value of the original Basic-style flags. It is set after loading, so the window
  // must read it at each command.
  mAsetukset::Tuotevakiot.Testitila = -1;
  Napsauta(f.lblLause(1));
  f.ppKuuntelu();
  // The sentence is selected but unsolved, and playing it would give the answer away in a test.
  EXPECT_TRUE(Rivit(u"lause"_s).isEmpty());
  mAsetukset::Tuotevakiot.Testitila = 0;
  f.ppKuuntelu();
  EXPECT_EQ(Rivit(u"lause"_s), QStringList{u"lause 1"_s});
  // One record for two commands: the refused one in test mode was not charged.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 6, 100}}));
}

TEST_F(Yhdistelyikkuna_test, kirjan_aihevalikko) {
  frmYhdistely& f = Avaa();
  Valikko();
  f.ppTarmelo();
  // With no item selected only the topics of the whole exercise are offered, under the number -1.
  // Pressing sentence 3 adds that item's own topics, numbered 3.0.
  EXPECT_EQ(näytetty_valikko,
            u"Kielioppiaiheet:|-|&Tehtävän kielioppiaiheet[aihe -1.0]|&Sisällysluettelo"_s);
  Napsauta(f.lblLause(3));
  f.ppTarmelo();
  EXPECT_EQ(näytetty_valikko, u"Kielioppiaiheet:|-|&Tehtävän kielioppiaiheet[aihe -1.0]|Tehtävä&kohdan "
                              u"kielioppiaiheet[aihe 3.0]|&Sisällysluettelo"_s);
  // The Tag carries the target to open, so it has to be set on the entry itself as well as its
  // caption.
  EXPECT_EQ(f.Kielioppiaiheet.mnuPOPUP_Tehtäväkohdan_kielioppiaiheet.item(0).Tag, u"osa 3.0"_s);
  EXPECT_EQ(f.Kielioppiaiheet.mnuPOPUP_Tehtävän_sisällysluettelo.Tag, u"sisällysluettelo"_s);
}

TEST_F(Yhdistelyikkuna_test, sana_hiiren_alta) {
  frmYhdistely& f = Avaa();
  // "en hund": the article is looked up with its noun.
  Paina(f.lblSana(Sana(f, 1)));
  EXPECT_EQ(f.Anna_Sana(), u"en hund"_s);
  // "Mamma pappa": the word under the press.
  platform::Label& pari = f.lblSana(Sana(f, 3));
  // Mouse positions are in pixels, while label widths are in twips. Two pixels in hits the first
  // word, and the converted width less one is the last pixel, which hits the second.
  Paina(pari, Qt::LeftButton, {2, 2});
  EXPECT_EQ(f.Anna_Sana(), u"Mamma"_s);
  Paina(pari, Qt::LeftButton, {platform::pixelsFromTwipsX(pari.Width()) - 1, 2});
  EXPECT_EQ(f.Anna_Sana(), u"pappa"_s);
  // A sentence: the gap is no word; the trailing mark goes.
  Paina(f.lblLause(1), Qt::LeftButton, {platform::pixelsFromTwipsX(f.lblLause(1).Width()) - 1, 2});
  EXPECT_EQ(f.Anna_Sana(), QString());
}

// The table has six places, but only 3 and 6 hold matching exercises; 1 is of another type. Back
// from 3 therefore passes 2 and 1 and wraps to 6, and forward from 6 wraps past 1 and 2 to 3.
TEST_F(Yhdistelyikkuna_test, edellinen_ja_seuraava_ohittavat_muut_tyypit) {
  Kurssitaulu(6);
  Kirjoita_harjoitus(3, Kolme_lausetta());
  Kirjoita_harjoitus(1, yhdistelytesti::Harjoitus({}, u"sanelu"_s));
  HarjoitusTiedostoTietue toinen = Kolme_lausetta();
  // One item fewer than exercise 3, so the label counts show which exercise is loaded and that
  // surplus labels are removed.
  toinen.Tehtävät.Alkiot.pop_back();
  Kirjoita_harjoitus(6, toinen);
  frmYhdistely& f = Avaa(Kolme_lausetta(), 3);
  // Something must be solved before moving, or the later check that the count falls back to 0
  // would prove nothing.
  Vedä(f.lblSana(Sana(f, 1)), f.lblLause(1));
  ASSERT_EQ(f.Peli.Oikein_lkm, 1);
  f.ppEdellinenharjoitus();
  EXPECT_EQ(mYhdistely::Harjoitusnumero, 6);
  EXPECT_EQ(mYhdistely::Kohtien_lkm, 2);
  EXPECT_EQ(f.lblLause.UBound(), 2);
  EXPECT_EQ(f.Peli.Oikein_lkm, 0);
  EXPECT_EQ(f.lblLause(1).Caption(), u"Jag har _____."_s);
  EXPECT_TRUE(f.PicTausta.Visible());
  f.ppSeuraavaharjoitus();
  EXPECT_EQ(mYhdistely::Harjoitusnumero, 3);
  EXPECT_EQ(f.lblLause.UBound(), 3);
  EXPECT_EQ(mHarjoitukset::Nykyinen_harjoitus, 0);
}

TEST_F(Yhdistelyikkuna_test, paluu_lopettaa_harjoituksen_ja_sulkee_ikkunan) {
  frmYhdistely& f = Avaa();
  // The window is gone after this, so the checks below go through the modules and the form list
  // and no longer through f.
  f.ppPalaa();
  EXPECT_TRUE(mVxPalkkiKoodi::Ikkuna_suljetaan);
  EXPECT_EQ(Rivit(u"hiljaa"_s).size(), 1);
  EXPECT_EQ(platform::forms::find(u"frmYhdistely"_s), nullptr);
}

TEST_F(Yhdistelyikkuna_test, kuva_demoharjoituksesta) {
  Demo(5);
  mYhdistely::Harjoitusnumero = 5;
  Aloita_harjoitus(Harjoitustyyppi::Yhdistely);
  frmYhdistely& f = platform::forms::Load<frmYhdistely>();
  f.Show();
  ASSERT_EQ(mYhdistely::Kohtien_lkm, 5);
  Vedä(f.lblSana(Sana(f, 1)), f.lblLause(1));
  // The word of item 3 is dropped on sentence 2, a deliberate mistake that colours both red.
  Vedä(f.lblSana(Sana(f, 3)), f.lblLause(2));
  // This press has to clear the red by itself, because the restoring timer is never fired in this
  // test.
  Napsauta(f.lblSana(Sana(f, 4)));
  EXPECT_TRUE(f.Peli.Lause_ratkaistu(1));
  const QImage kuva = Näkymä(f);
  testsupport::toGallery(kuva, u"matching_window.png"_s);
  // The solved sentence and its word in the right colour; the wrong match's
  // colours gone with the press on a word, which shows in the highlight
  // colour among the others in the normal colour.
  const auto värisiä = [&](const platform::Visual& ohjain, QColor väri) {
    // Counts only the pixels inside the control's own rectangle that lie within 16 of the colour.
    // The two blues differ by 63, so normal and highlighted text cannot be confused.
    return testsupport::countPixels(kuva, Ikkunassa(f, ohjain), testsupport::nearColour(väri, 16));
  };
  const QColor oikea(0, 128, 0), väärä(192, 0, 0), tavallinen(0, 0, 192), valittu(0, 0, 255);
  EXPECT_GT(värisiä(f.lblLause(1), oikea), 100);
  EXPECT_EQ(värisiä(f.lblLause(1), tavallinen), 0);
  EXPECT_GT(värisiä(f.lblSana(Sana(f, 1)), oikea), 50);
  // Sentence 2 took the wrong word and sentence 3 was never touched; both must look the same
  // again.
  for (const int lause : {2, 3}) {
    EXPECT_GT(värisiä(f.lblLause(lause), tavallinen), 100) << lause;
    EXPECT_EQ(värisiä(f.lblLause(lause), väärä), 0) << lause;
  }
  // A ratio and not a zero, since the blended edges of the brighter letters can come close to the
  // normal blue.
  EXPECT_GT(värisiä(f.lblSana(Sana(f, 4)), valittu), 3 * värisiä(f.lblSana(Sana(f, 4)), tavallinen));
  EXPECT_GT(värisiä(f.lblSana(Sana(f, 3)), tavallinen), 50);
  EXPECT_EQ(värisiä(f.lblSana(Sana(f, 3)), valittu), 0);
  EXPECT_EQ(värisiä(f.lblSana(Sana(f, 3)), väärä), 0);
}

class Lindron_yhdistely : public Yhdistelyikkuna_test {
protected:
  // The product is set after the base set-up, so nothing there can overwrite it, and before a test
  // loads the window.
  void SetUp() override {
    Yhdistelyikkuna_test::SetUp();
    mTuote::Nykyinen = Tuote::Lindro;
  }
};

TEST_F(Lindron_yhdistely, tyhjä_lataus_ilmoittaa_ja_sulkee) {
  // The answer has to be queued before the window is loaded, because the message appears while it
  // opens with no items.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Yhdistelyharjoitusta ei saatu ladattua."_s);
  mHarjoitukset::Ladattu_harjoitus = yhdistelytesti::Harjoitus({});
  frmYhdistely& f = platform::forms::Load<frmYhdistely>();
  f.Show();
  // Lets the closing finish before the form list is searched.
  platform::DoEvents();
  EXPECT_EQ(platform::forms::find(u"frmYhdistely"_s), nullptr);
}

TEST_F(Lindron_yhdistely, ei_aiheita_eikä_kirjaa) {
  frmYhdistely& f = Avaa();
  Valikko();
  Napsauta(f.lblLause(2), Qt::RightButton);
  EXPECT_EQ(näytetty_valikko, u"&Kuuntele lause|&Sanakirja[Där*|står]|&Apunäyttö"_s);
  // Without this the text of the earlier menu would remain, and the check could not tell that no
  // new menu was shown.
  näytetty_valikko.clear();
  f.ppTarmelo();
  EXPECT_TRUE(näytetty_valikko.isEmpty());
  f.ppPoistu();
  EXPECT_EQ(platform::forms::find(u"frmYhdistely"_s), nullptr);
}

}  // namespace
