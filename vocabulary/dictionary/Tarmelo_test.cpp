/*
 * Runs the book view against a small made-up word list, calling its handlers directly instead of
 * sending real mouse and key events. Each window test fills the list first and then loads the
 * window, because the pages are built from the list on loading. The checks read the window's
 * public fields: scroll value, highlighted row, page order and per-word visibility. Message boxes
 * are scripted, so an expected box has to be announced before the step that raises it.
 */
#include "vocabulary/dictionary/Tarmelo.h"

#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/forms/forms.h"
#include "platform/testsupport/scriptedboxes.h"

using namespace Qt::StringLiterals;

namespace {

class Kirjanäkymä : public Kehystesti {
protected:
  Tarmelo& Avaa() { return platform::forms::Load<Tarmelo>(); }
  // Follows the same path as the window: scroll value plus row gives the list position, and that
  // position gives the word number. At value 15, row 1 is position 16.
  static QString Sana(const Tarmelo& t, int rivi) {
    return MODULE1::Sanasto[std::size_t(t.Sivujärjestys[std::size_t(t.Vierityspalkki.Value() + rivi)])].Suomisana.trimmed();
  }
};

TEST_F(Kirjanäkymä, kaikki_sanat_mahtuvat_yhdelle_sivulle) {
  Sanat(5, 0);
  auto& t = Avaa();
  EXPECT_TRUE(MODULE1::Tarmelo_auki);
  EXPECT_EQ(MODULE1::Sanakirjasana.Avaustapa, 2);
  EXPECT_EQ(t.Rivimäärä, 5);
  EXPECT_FALSE(t.Vierityspalkki.Visible());
  // Five words in five rows leave 5 - 5 + 1 = 1 as the last scroll value, the same as the first,
  // so there is nothing to scroll.
  EXPECT_EQ(t.Vierityspalkki.Max(), 1);
  EXPECT_EQ(t.Koti.Height(), 5 * t.Testi_sana.Height());
  EXPECT_EQ(t.Nykyinen_sana(), 1);
  platform::forms::Unload<Tarmelo>();
  EXPECT_FALSE(MODULE1::Tarmelo_auki);
}

// A book picture the installation lacks (the open book, the eyes, the
// order button, a toggle) is told each time it is loaded, and the book goes
// on without it; the eyes still work. The page-edge marks are the window's
// own and need no package.
TEST_F(Kirjanäkymä, puuttuvat_kirjan_kuvat_kerrotaan) {
  Sanat(5, 0);
  IMAGES::Kuvavirhetila = -100;
  const auto varoitukset = [](int määrä) {
    for (int i = 0; i < määrä; ++i) testsupport::boxes().expect(platform::msgbox::Ok, u"Kuvanlatausvirhe kuvalla: "_s);
  };
  const auto kerrotut = [] {
    QStringList kuvat;
    // The picture's name is the third word of the message, after "Kuvanlatausvirhe" and
    // "kuvalla:".
    for (const auto& b : testsupport::boxes().shown()) kuvat << b.request.prompt.section(u' ', 2, 2);
    return kuvat;
  };
  // The bars' background (twice), sentence buttons and speaker, then the book's.
  varoitukset(11);
  auto& t = Avaa();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  // The first five names belong to the frame and are skipped. The six left are the book's own,
  // with both eyes open, both toggles on and the order button in its state 2 picture.
  EXPECT_EQ(kerrotut().mid(5), (QStringList{u"WS00129"_s, u"WS00113"_s, u"WS00111"_s, u"WS00126"_s, u"WS00128"_s,
                                            u"WS00123"_s}));
  // Three more loads: the toggle goes off (125), the right eye shuts (112) and opens again (111).
  // The left eye is open throughout, so it is not loaded again.
  varoitukset(3);
  t.Pikkunappi_Click(t.Pieni_vasen1, 125, 126);
  t.Silmä_Click(2);
  EXPECT_TRUE(t.Oikea_silmä.Tag().isEmpty());
  t.Silmä_Click(2);
  EXPECT_EQ(t.Oikea_silmä.Tag(), u"Auki");
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(kerrotut().mid(11), (QStringList{u"WS00125"_s, u"WS00112"_s, u"WS00111"_s}));
  EXPECT_TRUE(t.Vasen_silmä.Picture().isNull());
  for (platform::Image* merkki : {&t.Pieni_vasen4, &t.Pieni_oikea1, &t.Pieni_oikea4})
    EXPECT_FALSE(merkki->Picture().isNull());
}

// The page-edge marks stand where the layout puts them, in fractions of the
// book picture.
TEST_F(Kirjanäkymä, reunamerkit_kirjan_reunoilla) {
  Sanat(5, 0);
  auto& t = Avaa();
  const double W = t.Pohja.Width(), H = t.Pohja.Height(), L = t.Pohja.Left(), T = t.Pohja.Top();
  struct Paikka {
    platform::Image* kuva;
    double x, y;
  };
  for (const Paikka& p : {Paikka{&t.Pieni_vasen4, 0.011, 0.766}, Paikka{&t.Pieni_oikea1, 0.956, 0.25},
                          Paikka{&t.Pieni_oikea2, 0.95, 0.416}, Paikka{&t.Pieni_oikea3, 0.944, 0.586},
                          Paikka{&t.Pieni_oikea4, 0.938, 0.758}}) {
    // The fractions count from the picture's own corner, so its Left and Top are added. With a
    // picture 10000 wide, the first mark starts 110 from the left edge and is 260 wide.
    EXPECT_NEAR(p.kuva->Left(), L + p.x * W, 15) << p.x;
    EXPECT_NEAR(p.kuva->Top(), T + p.y * H, 15) << p.y;
    EXPECT_NEAR(p.kuva->Width(), 0.026 * W, 15);
    EXPECT_NEAR(p.kuva->Height(), 0.13 * H, 15);
    EXPECT_TRUE(p.kuva->Visible());
  }
}

TEST_F(Kirjanäkymä, tyhjä_valinta_kerrotaan) {
  Sanat(0, 0);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Valitsemassasi sanastossa ei ole yhtään sanaa."_s);
  Päävalikon_tehtävät::Rekisteröi<Tarmelo>({19});
  Päävalikon_tehtävät::Tehtäväikkunat[19].Näytä();  // returns by itself
  // The window stays loaded though it was never shown, so its Ei_sanoja can still be read.
  auto* t = platform::forms::Loaded<Tarmelo>();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Ei_sanoja);
  EXPECT_FALSE(t->Visible());
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

TEST_F(Kirjanäkymä, vain_virhesanat_kun_molemmat_rajat) {
  Sanat(6, 0);
  MODULE1::Sanasto[2].Virheitä = -1;
  MODULE1::Sanasto[5].Virheitä = -1;
  MODULE1::Vain_virheelliset = -1;
  MODULE1::Vain_ratkaisemattomat = -1;
  auto& t = Avaa();
  // With both limits on, the words with Virheitä at -1 are the ones kept. The leading 0 is the
  // filler that makes positions start at 1.
  EXPECT_EQ(t.Sivujärjestys, (std::vector<std::int16_t>{0, 2, 5}));
  // These limits are global, so they are put back before another test builds its pages.
  MODULE1::Vain_virheelliset = 0;
  MODULE1::Vain_ratkaisemattomat = 0;
}

TEST_F(Kirjanäkymä, nuolet_ja_sivut_vierittävät) {
  Sanat(200, 0);
  auto& t = Avaa();
  ASSERT_TRUE(t.Vierityspalkki.Visible());
  const int n = 200, rivit = t.Rivimäärä;
  EXPECT_EQ(t.Vierityspalkki.Max(), n - rivit + 1);
  // The handlers take the key by reference, so each code needs a variable.
  int ylös = 38, alas = 40, pgdn = 34, pgup = 33;
  t.Form_KeyDown(ylös, 0);
  EXPECT_EQ(t.Vierityspalkki.Value(), 1);
  t.Form_KeyDown(alas, 0);
  EXPECT_EQ(t.Valittu_rivi, 1);
  EXPECT_EQ(t.LK_koti_lause.Caption(), MODULE1::Sanasto[2].Suomilause);
  // The highlight starts on row 1. With 20 rows, 18 of the 20 presses bring it to row 19 and the
  // last two scroll, taking the bar from 1 to 3.
  for (int i = 0; i < rivit; ++i) t.Form_KeyDown(alas, 0);
  EXPECT_EQ(t.Valittu_rivi, rivit - 1);
  EXPECT_EQ(t.Vierityspalkki.Value(), 3);
  // Far more presses than there are pages, so the value must stop at Max and, on the way back, at
  // 1.
  for (int i = 0; i < 100; ++i) t.Form_KeyDown(pgdn, 0);
  EXPECT_EQ(t.Vierityspalkki.Value(), t.Vierityspalkki.Max());
  for (int i = 0; i < 100; ++i) t.Form_KeyDown(pgup, 0);
  EXPECT_EQ(t.Vierityspalkki.Value(), 1);
}

TEST_F(Kirjanäkymä, kirjoitus_hakee_ja_aika_tyhjentää) {
  Sanat(200, 0);
  auto& t = Avaa();
  // Searches the Finnish words. The choice holds because both eyes are open; a shut eye would
  // override it.
  t.Hakusivu = 0;
  for (char c : std::string("sana15")) {
    int k = c;
    t.Form_KeyPress(k);
  }
  EXPECT_EQ(Sana(t, t.Valittu_rivi), u"sana15");
  EXPECT_EQ(t.Valittu_rivi, 0);
  EXPECT_TRUE(t.Lopetuskello.Enabled());
  // Calls the time-out directly instead of waiting for it.
  t.Lopetuskello_Timer();
  EXPECT_TRUE(t.Hakuteksti.isEmpty());
  // Near the end: the last page, the row highlighted.
  for (char c : std::string("sana199")) {
    int k = c;
    t.Form_KeyPress(k);
  }
  EXPECT_EQ(t.Vierityspalkki.Value(), t.Vierityspalkki.Max());
  // The page cannot scroll further, so the hit is reached by moving the highlight down to the last
  // row.
  EXPECT_EQ(t.Valittu_rivi, t.Rivimäärä - 1);
}

// Backspace clears the search and adds nothing to it: the letters typed
// next search from the start at once.
TEST_F(Kirjanäkymä, askelpalautin_tyhjentää_haun_eikä_lisää_mitään) {
  Sanat(200, 0);
  auto& t = Avaa();
  t.Hakusivu = 0;
  for (char c : std::string("sana19")) {
    int k = c;
    t.Form_KeyPress(k);
  }
  int askel = 8;
  t.Form_KeyDown(askel, 0);
  // Set again because the key-down handler had it by reference.
  askel = 8;
  t.Form_KeyPress(askel);
  EXPECT_TRUE(t.Hakuteksti.isEmpty());
  for (char c : std::string("sana15")) {
    int k = c;
    t.Form_KeyPress(k);
  }
  EXPECT_EQ(t.Hakuteksti, u"sana15");
  EXPECT_EQ(Sana(t, t.Valittu_rivi), u"sana15");
}

TEST_F(Kirjanäkymä, silmät_peittävät_ja_rivi_paljastaa) {
  Sanat(5, 0);
  auto& t = Avaa();
  t.Silmä_Click(2);
  EXPECT_TRUE(t.Oikea_silmä.Tag().isEmpty());
  EXPECT_TRUE(t.Pikkunapit_näkyvissä);
  EXPECT_FALSE(t.Näkyvyys[1][2]);
  // One unit below the top of row 2, so the click falls on the third word. It lands on the foreign
  // page yet reveals the covered Finnish side.
  t.Vieras_MouseDown(1, static_cast<float>(2 * t.Testi_sana.Height() + 1));
  EXPECT_EQ(t.Valittu_rivi, 2);
  EXPECT_TRUE(t.Näkyvyys[3][2]);
  EXPECT_EQ(MODULE1::Sanakirjasana.Avaustapa, 2);
  // The other eye closed opens this one: only one page is covered.
  t.Silmä_Click(1);
  EXPECT_EQ(t.Oikea_silmä.Tag(), u"Auki");
  EXPECT_TRUE(t.Vasen_silmä.Tag().isEmpty());
  EXPECT_TRUE(t.Näkyvyys[1][2]);
  EXPECT_FALSE(t.Näkyvyys[1][1]);
  // The second click opens the left eye again; with both pages readable the toggles go away.
  t.Silmä_Click(1);
  EXPECT_FALSE(t.Pikkunapit_näkyvissä);
  EXPECT_TRUE(t.Näkyvyys[1][1]);
  int enter = 13;
  t.Form_KeyDown(enter, 0);
  EXPECT_EQ(MODULE1::Sanakirjasana.Avaustapa, 1);
}

TEST_F(Kirjanäkymä, sekoitus_ja_palautus) {
  Sanat(30, 0);
  auto& t = Avaa();
  const auto alku = t.Sivujärjestys;
  t.Järjestä();
  EXPECT_EQ(t.Järjestystila, 1);
  auto sekoitettu = t.Sivujärjestys;
  // The starting order is ascending, so sorting the shuffled list must give it back: no word is
  // lost or doubled, and the filler 0 is still there.
  std::sort(sekoitettu.begin(), sekoitettu.end());
  EXPECT_EQ(sekoitettu, alku);
  t.Järjestä();
  EXPECT_EQ(t.Sivujärjestys, alku);
  EXPECT_EQ(t.Järjestystila, 2);
}

struct Rivitapaus {
  QString teksti, näkyy;
};

TEST_F(Kirjanäkymä, kaksoisvälit_poistuvat) {
  // Spaces go in pairs after the ends are trimmed: two between words vanish and join them, three
  // leave one.
  for (const auto& r : std::vector<Rivitapaus>{{u"ett  hus   "_s, u"etthus"_s}, {u"a   b"_s, u"a b"_s}, {u" x "_s, u"x"_s}})
    EXPECT_EQ(Tarmelo::Rivin_teksti(r.teksti), r.näkyy);
}

TEST_F(Kirjanäkymä, poistu_piilottaa_ja_pysäyttää_haun) {
  // The list has to be long enough to scroll, since a key press starts the time-out only when the
  // scroll bar is visible.
  Sanat(200, 0);
  auto& t = Avaa();
  int k = 's';
  t.Form_KeyPress(k);
  EXPECT_TRUE(t.Lopetuskello.Enabled());
  int esc = 27;
  t.Form_KeyDown(esc, 0);
  EXPECT_FALSE(t.Lopetuskello.Enabled());
  EXPECT_FALSE(t.Visible());
}

}  // namespace
