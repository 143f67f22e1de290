// The crossword window offscreen: its start and layout, typing and Enter
// through its key events, the aids and their charges, the pointer, the
// pictures' popup and leaving the exercise.
#include "engine/crossword/Ristikkotesti.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/crossword/windows/frmIsoristikko.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/cipher/textcipher.h"
#include "platform/testsupport/tempfolder.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/Työkaluvihje.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/random.h"

namespace {

namespace ft = platform::formtesting;
using namespace mIsoristikko;

// Makes an exercise item with one answer row and one topic pair. The answer fills both the first
// and the fifth field of the row, and the prefixes "lisää" and "apua" keep the two longer hints
// apart from the clue itself. The pair "2.1" and "Adjektiivi" is what the help page test later
// expects as "2.1#Adjektiivi". A kuva of 0 means that the item brings no picture number.
TehtäväTietue Kohta(const QString& sana, const QString& vihje, std::int16_t kuva = 0) {
  TehtäväTietue t;
  t.Rivit.Mitoita(0, 0);
  t.Rivit[0] = {sana, u"lisää "_s + vihje, u"apua "_s + vihje, u"7"_s, sana, 0};
  t.Teksti = vihje;
  t.Luku1 = kuva;
  t.Parit.Mitoita(0, 0);
  t.Parit[0] = {u"2.1"_s, u"Adjektiivi"_s};
  return t;
}

class Ristikkoikkuna : public Ristikkotesti {
protected:
  void SetUp() override {
    Ristikkotesti::SetUp();
    ft::reset();
    // The frame's tooltips and status line are not looked at here.
    Ristikon_palvelut::Luo_työkaluvihjeet = [](platform::Form&) {};
    Ristikon_palvelut::Muodosta_tilarivi = [](Palkki_ikkuna&, const QString&, const QString&, const QString&,
                                              const QString&, const QString&) {};
    // ppKuuntelu turns away an unsolved word whenever this is nonzero, so the tests start from 0
    // and set it themselves when they need test mode.
    mAsetukset::Tuotevakiot.Testitila = 0;
    // A fixed seed makes the random draws the same in every run, so a failure can be repeated.
    platform::vb::Randomize(7);
    // The clip-file list that playing a word reads.
    mAsetukset::Tuotevakiot.Kielitunnus = u"SWE"_s;
    mAsetukset::Kansiot.Data = kansio.programPath() + u"Data\\"_s;
    kansio.write(u"Data/SWESNDF.FLL"_s, platform::encipherText(u"SWE_easy"_s));
    // The clue pictures and the theme's backgrounds.
    mMain::Paketit.PW = testipaketit::Kirjoita(
        kansio, u"PW.KIZ"_s,
        testipaketit::Paketti({{u"1.jpg"_s, testipaketit::Jpeg(40, 40, Qt::red)},
                               {u"2.jpg"_s, testipaketit::Jpeg(40, 40, Qt::blue)}}));
    std::vector<content::PackageEntry> taustat;
    // The names run from 1.jpg to 10.jpg, so any background number in that range finds an image.
    for (int i = 1; i <= 10; ++i) taustat.push_back({u"%1.jpg"_s.arg(i), testipaketit::Jpeg(80, 60, Qt::darkGreen)});
    mMain::Paketit.Teemapaketti = testipaketit::Kirjoita(kansio, u"teema.ttz"_s, testipaketit::Paketti(taustat));
  }
  // The services, settings, packages and popup chooser are global and would otherwise carry over
  // into the next test. The chooser matters most: the popup test's lambda holds references to that
  // test's locals, so it must be gone before another menu opens. The base class is torn down last,
  // the reverse of SetUp.
  void TearDown() override {
    ft::reset();
    Ristikon_palvelut::Nollaa();
    mVxPalkkiKutsut::Nollaa();
    mAsetukset::Nollaa();
    platform::setPopupMenuChooser(nullptr);
    mMain::Paketit = {};
    mKuvaPaketti::Nollaa();
    Ristikkotesti::TearDown();
  }
  // Replaces the global loaded exercise, so it has to run before the window is loaded. The items
  // start at index 1 and slot 0 stays blank: five words give the bounds 0 to 5 and fill 1 to 5.
  // The text in tallennettu is the stored layout; left empty, there is nothing to fall back on
  // when generation fails.
  static void Harjoitus(const std::vector<TehtäväTietue>& kohdat, const QString& tallennettu = {}) {
    HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
    h = {};
    h.Otsikko.Tyyppinimi = u"ristikko"_s;
    h.Otsikko.Teksti2 = u"Vastakohdat"_s;
    h.Otsikko.Teksti10 = tallennettu;
    h.Otsikko.Aiheet.Mitoita(0, 0);
    h.Otsikko.Aiheet[0] = {u"2.1"_s, u"Adjektiivit"_s};
    h.Tehtävät.Mitoita(0, static_cast<int>(kohdat.size()));
    for (std::size_t i = 0; i < kohdat.size(); ++i) h.Tehtävät[static_cast<int>(i) + 1] = kohdat[i];
  }
  // The forms registry owns the window and the caller only borrows it. The reference must not be
  // used once the window has been unloaded and collected.
  frmIsoristikko& Avaa() {
    frmIsoristikko& f = platform::forms::Load<frmIsoristikko>();
    f.Show();
    return f;
  }
  // The pixel of pohja at the middle of a cell's upper-left quarter.
  static QColor Solun_väri(frmIsoristikko& f, int sarake, int rivi) {
    // The sample lies a quarter of the cell size to the right of the cell's corner and an eighth
    // below it: a size of 400 gives offsets of 100 and 50. The sum is made in twips and turned
    // into pixels only at the end, because the image is addressed in pixels.
    const double x = sarake * Ruudun_koko + Vasen_marginaali + Ruudun_koko / 4.0;
    const double y = rivi * Ruudun_koko + Ylämarginaali + Ruudun_koko / 8.0;
    return f.pohja.Image().pixelColor(platform::pixelsFromTwipsX(x), platform::pixelsFromTwipsY(y));
  }
  // Sends the key to the form's widget instead of calling a handler, so the test covers the
  // window's own key handling too.
  static void Näppäin(frmIsoristikko& f, int qt, const QString& teksti = {}) {
    ft::typeKey(f.widget(), qt, teksti);
  }
  // Each letter goes as a key press of its own with an unknown key code, so the character is
  // carried by the event's text alone. That lets å, ä and ö be typed in the same way as the other
  // letters.
  static void Kirjoita(frmIsoristikko& f, const QString& teksti) {
    for (const QChar c : teksti) Näppäin(f, Qt::Key_unknown, QString(c));
  }
  testsupport::TempFolder kansio;

  // Only the first two words have a picture number, and these match 1.jpg and 2.jpg in the package
  // that SetUp writes.
  static std::vector<TehtäväTietue> Sanat() {
    return {Kohta(u"stor"_s, u"pieni"_s, 1), Kohta(u"kall"_s, u"lämmin"_s, 2), Kohta(u"ung"_s, u"vanha"_s),
            Kohta(u"snabb"_s, u"hidas"_s), Kohta(u"lång"_s, u"lyhyt"_s)};
  }
};

TEST_F(Ristikkoikkuna, TheStartBuildsPaintsAndScoresTheGrid) {
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  // 0.7 of five words is 3.5, so four is the smallest whole number that will do. It is an
  // assertion because the checks below read placed words.
  ASSERT_GE(mGEN_IR::Sijoitettuja, 4) << "at least 0.7 of five words";
  // The solved flags have one entry more than there are placed words: four words give five flags.
  EXPECT_EQ(Ratkaistut_sanat.size(), std::size_t(mGEN_IR::Sijoitettuja) + 1);
  EXPECT_GT(mPisteytys::Pistepaikat.size(), 4u);
  EXPECT_GT(Ruudun_koko, 0);
  // The cursor stands on the first word's first cell, in its colour; the
  // first word's other cells are highlighted.
  const RistikkosanaTietue& eka = Ristikkosanat[0];
  // The word records count columns and rows from 1 and the cursor from 0, so a word that starts in
  // column 1 puts the cursor in column 0.
  EXPECT_EQ(Kursori_sarake, eka.Sarake - 1);
  EXPECT_EQ(Kursori_rivi, eka.Rivi - 1);
  EXPECT_EQ(Solun_väri(f, Kursori_sarake, Kursori_rivi), platform::colorFromRgbValue(Kursoriväri));
  const auto ruudut = Sanan_ruudut(0);
  // The second cell is sampled because the first lies under the cursor and has the cursor's colour
  // instead.
  EXPECT_EQ(Solun_väri(f, ruudut[1].first, ruudut[1].second), platform::colorFromRgbValue(Korostusväri));
  EXPECT_EQ(f.LB_vihje.Caption(), u" "_s + eka.Vihje);
  // The label's Tag holds the index of the word whose clue is shown, as text.
  EXPECT_EQ(f.LB_vihje.Tag(), u"0"_s);
}

TEST_F(Ristikkoikkuna, TheFramesTakeATenthOfTheScreenEach) {
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  const double W = platform::Screen::Width();
  EXPECT_NEAR(f.Kuvakehyspohja(0).Width(), 0.1 * W, 15);
  EXPECT_NEAR(f.Kuvakehyspohja(1).Width(), 0.1 * W + 10, 15);
  EXPECT_NEAR(f.pohja.Left(), f.Kuvakehyspohja(0).Width(), 1);
  // Empty picture slots lose their boxes; a word with a picture has its slot.
  int kuvallisia = 0;
  // Slots are not all loaded, so exists is asked before the slot is read. The result is bounded by
  // two and not fixed at two, since generation may leave out a word that has a picture.
  for (int k = 1; k <= frmIsoristikko::Kuvapaikkoja; ++k)
    if (f.Vihjekuva.exists(k) && !f.Vihjekuva(k).Tag().isEmpty()) ++kuvallisia;
  EXPECT_LE(kuvallisia, 2);
  // Only the rows that fit have boxes; every box without a picture is hidden.
  for (int k = 1; k <= 12; ++k) {
    if (!f.Kuvapohja_A.exists(k)) continue;
    EXPECT_EQ(f.Kuvapohja_A(k).Visible(), !f.Vihjekuva(k).Picture().isNull()) << k;
  }
}

TEST_F(Ristikkoikkuna, TypingAndEnterMarkTheLettersAndScoreEachOne) {
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  const QString sana = Ristikkosanat[0].Sana;
  const auto ruudut = Sanan_ruudut(0);
  // Every letter right but the last.
  Kirjoita(f, sana.left(sana.size() - 1).toLower() + u"q"_s);
  EXPECT_EQ(Ruudukko[ruudut[0].first][ruudut[0].second].Näkyvä, sana.left(1));
  // Typing alone only marks the grid as unchecked; the colours and the letter counts are looked at
  // after Enter.
  EXPECT_TRUE(Tarkistamatta);
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_FALSE(Tarkistamatta);
  EXPECT_EQ(Ruudukko[ruudut[0].first][ruudut[0].second].Väri, Oikein_väri);
  EXPECT_EQ(Ruudukko[ruudut.back().first][ruudut.back().second].Väri, Väärin_väri);
  // For a word of four letters this asks for at least three right and one wrong.
  EXPECT_GE(Oikeita_kirjaimia, sana.size() - 1);
  EXPECT_GE(Vääriä_kirjaimia, 1);
  EXPECT_FALSE(On_ratkaistu(0));
  // The cursor went back to the wrong letter; the right one is typed.
  EXPECT_EQ(std::pair(int(Kursori_sarake), int(Kursori_rivi)), ruudut.back());
  // Only the missing letter is typed: the letters already found right stay in the grid and count
  // towards the solved word.
  Kirjoita(f, sana.right(1));
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_TRUE(On_ratkaistu(0));
}

TEST_F(Ristikkoikkuna, TheStoredLayoutStandsInWhenGenerationFails) {
  // Two words without a common letter never cross.
  Harjoitus({Kohta(u"abc"_s, u"yksi"_s), Kohta(u"xyz"_s, u"kaksi"_s)},
            u"0;abc;0;1;1;2;0;0\n0;xyz;0;3;1;1;0;1\n"_s);
  Avaa();
  // Both words can only come from the stored text here, as the generator has no shared letter to
  // cross them on.
  EXPECT_EQ(mGEN_IR::Sijoitettuja, 2);
  // The stored "xyz" comes back in capitals, as the words of a generated grid do.
  EXPECT_EQ(Ristikkosanat[1].Sana, u"XYZ"_s);
  EXPECT_EQ(Ristikkosanat[1].Pysty, 1);
}

TEST_F(Ristikkoikkuna, AnExerciseThatGivesNoGridSaysSo) {
  // The same two words as in the test above, but with no stored layout, so neither way gives a
  // grid.
  Harjoitus({Kohta(u"abc"_s, u"yksi"_s), Kohta(u"xyz"_s, u"kaksi"_s)});
  // The answer to the message box has to be queued first, because the box comes up while the
  // window is loading.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Ristikkoharjoitusta ei saatu ladattua."_s);
  platform::forms::Load<frmIsoristikko>();
  // A window that unloads itself during loading is disposed of only here, and after that the
  // registry must no longer know it.
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmIsoristikko>(), nullptr);
}

TEST_F(Ristikkoikkuna, ListeningChargesEveryLetterOfAnUnsolvedWordAndNothingInTestMode) {
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  const std::vector<std::int16_t> paikat = Sanan_kirjainpaikat();
  // With an empty list the loops below would check nothing and still pass.
  ASSERT_FALSE(paikat.empty());
  f.ppKuuntelu();
  for (const std::int16_t p : paikat) EXPECT_EQ(mPisteytys::Pistepaikat[p].Kuuntelukerrat, 1) << p;
  // Any nonzero value makes ppKuuntelu return before it plays or charges for an unsolved word, so
  // the counts must stay at 1.
  mAsetukset::Tuotevakiot.Testitila = -1;
  f.ppKuuntelu();
  for (const std::int16_t p : paikat) EXPECT_EQ(mPisteytys::Pistepaikat[p].Kuuntelukerrat, 1) << p;
}

TEST_F(Ristikkoikkuna, TheHelpPageGetsTheWordAndIsChargedEvenWhenSolved) {
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  std::vector<Ristikon_palvelut::Apusivun_tiedot> sivut;
  Ristikon_palvelut::Näytä_apusivu = [&sivut](const Ristikon_palvelut::Apusivun_tiedot& t) { sivut.push_back(t); };
  // Marking the word solved shows the difference from listening, which is free for a solved word.
  Ratkaistut_sanat[0] = true;
  // Entry 0 of the alternatives is never one, even when it holds a word.
  Sanaluettelo[std::size_t(Ristikkosanat[0].Lähdeindeksi)].Vaihtoehdot = {{u"väärä"_s, 5}, {u"toinen"_s, 7}};
  f.ppApunäyttö();
  ASSERT_EQ(sivut.size(), 1u);
  const RistikonSanaTietue& e = Sanaluettelo[std::size_t(Ristikkosanat[0].Lähdeindeksi)];
  // Of the pairs 5 and 7 set above only the second survives: entry 0 turns into an empty text with
  // sound 0, and "toinen" keeps sound 7.
  EXPECT_EQ(sivut[0].Vaihtoehdot, (QStringList{QString(), u"toinen"_s}));
  EXPECT_EQ(sivut[0].Vaihtoehtojen_äänet, (std::vector<std::int16_t>{0, 7}));
  EXPECT_EQ(sivut[0].Ratkaisut, QStringList{e.Sana});
  EXPECT_EQ(sivut[0].Suomennokset, QStringList{e.Vihje});
  EXPECT_EQ(sivut[0].Lisävihje, e.Apuvihje);
  EXPECT_EQ(sivut[0].Kohdan_aiheet, QStringList{u"2.1#Adjektiivi"_s});
  for (const std::int16_t p : Sanan_kirjainpaikat()) EXPECT_EQ(mPisteytys::Pistepaikat[p].Apukerrat, 1) << p;
}

TEST_F(Ristikkoikkuna, TheWordPopupFollowsTheToolbarAndItsEntriesAct) {
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  // Switching off button 4 hides the dictionary entry, which leaves three of the popup's four.
  mVxPalkkiKoodi::Painiketaulu.Painikkeet[4].Tila = Painiketila::Pois;
  QStringList näkyvät;
  // Plays the user's part: it notes which entries are visible and then picks the listening entry.
  // The charge checked at the end shows that the pick really ran its action.
  platform::setPopupMenuChooser([&näkyvät, &f](platform::Menu& valikko) -> platform::Menu* {
    for (const auto& kohta : valikko.items())
      if (kohta->Visible()) näkyvät << kohta->Caption();
    return &f.mnuPOPUP_Sana_Kuuntele;
  });
  // Button 2 is the right mouse button in the form's event convention.
  f.pohja_MouseDown(2, 0, 1, 1);
  EXPECT_EQ(näkyvät, (QStringList{u"&Kuuntele sana"_s, u"Kieli&oppiaiheet"_s, u"&Apunäyttö"_s}));
  for (const std::int16_t p : Sanan_kirjainpaikat()) EXPECT_EQ(mPisteytys::Pistepaikat[p].Kuuntelukerrat, 1);
}

TEST_F(Ristikkoikkuna, HoveringACellGivesItsClue) {
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet = 1;
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  // A cell of a word that is not the highlighted one, and not a crossing.
  std::int16_t w = 1;
  std::pair<int, int> ruutu{-1, -1};
  // Word 0 is highlighted from the start, so the search begins at word 1. A cell that lacks either
  // its across or its down word belongs to one word only, so its clue is unambiguous.
  for (; w < 100 && On_sana(w) && ruutu.first < 0; ++w) {
    for (const auto& [x, y] : Sanan_ruudut(w)) {
      const RuutuTietue& c = Ruudukko[x][y];
      if (c.Vaakasana == Ei_sanaa || c.Pystysana == Ei_sanaa) {
        ruutu = {x, y};
        break;
      }
    }
  }
  ASSERT_GE(ruutu.first, 0);
  // The loop's step runs once more after the cell is found. A hit in word 1 leaves w at 2, and
  // this brings it back to 1.
  --w;
  const double x = ruutu.first * Ruudun_koko + Vasen_marginaali + Ruudun_koko / 2.0;
  const double y = ruutu.second * Ruudun_koko + Ylämarginaali + Ruudun_koko / 2.0;
  f.pohja_MouseMove(0, 0, static_cast<float>(x), static_cast<float>(y));
  // Without a balloon window the grid's own tooltip carries it.
  EXPECT_EQ(f.pohja.ToolTipText(), Ristikkosanat[std::size_t(w)].Vihje);
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet = 0;
  // The pointer stays on the same cell, so the old tooltip has to be cleared even though no new
  // cell is entered.
  f.pohja_MouseMove(0, 0, static_cast<float>(x), static_cast<float>(y));
  EXPECT_TRUE(f.pohja.ToolTipText().isEmpty()) << "tips switched off";
}

TEST_F(Ristikkoikkuna, TheBackButtonEndsTheRunAndClosesTheWindow) {
  Harjoitus(Sanat());
  frmIsoristikko& f = Avaa();
  // The bell timer is switched on by hand, since otherwise the check below could pass without
  // ppPalaa doing anything.
  mSounds::Lopetuskello().Aseta_Enabled(true);
  f.ppPalaa();
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
  // Unloading only takes effect here, and f must not be touched afterwards.
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmIsoristikko>(), nullptr);
}

}  // namespace
