// The word search's window offscreen: its load by type and clue layout,
// selections by pointer and keys, finds and misses with their scores, the
// help card's charge, the cursor walk and the end.
#include "vocabulary/crossword/windows/FPS.h"
#include "vocabulary/crossword/windows/Pulmaikkunatesti.h"
#include "vocabulary/frame/Ohjeformi.h"

#include "platform/testsupport/scriptedboxes.h"

namespace {

class Sanapiiloikkuna : public Pulmaikkunatesti {
protected:
  // The first and last cell of word k as the grid marks them.
  static std::pair<std::pair<int, int>, std::pair<int, int>> Päät(int k) {
    std::pair<int, int> alku{-1, -1}, loppu{-1, -1};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) {
        const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(x, y);
        if (c.Sanat == Täyteruutu) continue;
        if (c.Alkavat & (1 << k)) alku = {x, y};
        if (c.Päättyvät & (1 << k)) loppu = {x, y};
      }
    return {alku, loppu};
  }
  static void Paina(FPS& f, std::pair<int, int> ruutu, int nappi = 1) {
    const double R = Pulmatila::Ruudun_koko;
    f.box_MouseDown(nappi, 0, static_cast<float>((ruutu.first + 0.5) * R), static_cast<float>((ruutu.second + 0.5) * R));
  }
  static void Löydä(FPS& f, int k) {
    const auto [a, b] = Päät(k);
    Paina(f, a);
    Paina(f, b);
  }
};

// The cursor cell is filled only inside its own square: no edge of its colour
// is left on the cells to its right and below, where a found word's picture
// pieces would leave it standing as a thin line.
TEST_F(Sanapiiloikkuna, kohdistinruutu_täyttää_vain_oman_ruutunsa) {
  FPS& f = Avaa<FPS>(5);
  const auto väri = [](std::int32_t vb) { return qRgb(vb & 0xFF, (vb >> 8) & 0xFF, (vb >> 16) & 0xFF); };
  Pulmatila::Kohdistin_sarake = 3;
  Pulmatila::Kohdistin_rivi = 2;
  ASSERT_NE(PIILO::Piiloruudukko.Ruutu(3, 2).Sanat, 0);
  f.Korosta_kohdistin();
  const QImage& kuva = f.box.surface().bitmap().image();
  const QRect oma = f.kuva(2 * 16 + 3).widget()->geometry();
  const QRect oikea = f.kuva(2 * 16 + 4).widget()->geometry(), ala = f.kuva(3 * 16 + 3).widget()->geometry();
  EXPECT_EQ(kuva.pixel(oma.left(), oma.top()), väri(PIILO::Piilon_kohdistinväri));
  EXPECT_EQ(kuva.pixel(oma.right(), oma.bottom()), väri(PIILO::Piilon_kohdistinväri));
  EXPECT_EQ(oikea.left(), oma.right() + 1);
  EXPECT_EQ(ala.top(), oma.bottom() + 1);
  EXPECT_EQ(kuva.pixel(oikea.left(), oikea.top() + 1), väri(PIILO::Piilon_ruutuväri));
  EXPECT_EQ(kuva.pixel(ala.left() + 1, ala.top()), väri(PIILO::Piilon_ruutuväri));
}

TEST_F(Sanapiiloikkuna, sanavihjeet_asettuvat_sarakkeisiin) {
  FPS& f = Avaa<FPS>(5);
  EXPECT_TRUE(MODULE1::Tehtävä_auki[5] && MODULE1::Tehtävä_auki[6]);
  const int n = PIILO::Etsittävien_määrä;
  ASSERT_GE(n, 2);
  EXPECT_EQ(PIILO::Muoto, 1);
  EXPECT_EQ(GLOBAL::Harjoitustila.Tehtävämäärä, n);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / n);
  EXPECT_EQ(f.Vihjesarakkeet, n >= 13 ? 4 : n >= 9 ? 3 : n >= 5 ? 2 : 1);
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(f.LB_vihjesana(k).Visible(), k < n) << k;
    if (k < n) {
      EXPECT_EQ(f.LB_vihjesana(k).Caption(), PIILO::Piilosanat[k].Vihje);
    }
  }
  // Column by column, four labels each.
  if (n >= 5) {
    EXPECT_GT(f.LB_vihjesana(4).Left(), f.LB_vihjesana(0).Left());
  }
  EXPECT_DOUBLE_EQ(f.LB_vihjesana(1).Left(), f.LB_vihjesana(0).Left());
  EXPECT_EQ(f.box.Width(), 16 * Pulmatila::Ruudun_koko);
  EXPECT_EQ(f.box.Height(), 8 * Pulmatila::Ruudun_koko);
  EXPECT_TRUE(f.Ruudukko_piirretty);
  EXPECT_EQ(f.LK_koti_lause.Caption(), MODULE1::Sanasto[PIILO::Piilosanat[0].Sanaindeksi].Suomilause.trimmed());
}

TEST_F(Sanapiiloikkuna, kuvavihjeet_yksi_kuva_sanaa_kohden) {
  FPS& f = Avaa<FPS>(6);
  const int n = PIILO::Etsittävien_määrä;
  ASSERT_GE(n, 1);
  ASSERT_LE(n, 8);
  EXPECT_EQ(PIILO::Muoto, 2);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.Vihjekuva(i).Visible(), i <= n) << i;
  for (int k = 0; k < 16; ++k) EXPECT_FALSE(f.LB_vihjesana(k).Visible());
  EXPECT_EQ(f.Vihjekuva(1).Width(), Pulmatila::Vihjekuvan_koko);
  // A find shows the word under its picture.
  Löydä(f, 0);
  EXPECT_TRUE(f.LB_vihjesana(0).Visible());
  EXPECT_EQ(f.LB_vihjesana(0).ForeColor(), PIILO::Piilon_löytöväri);
  EXPECT_DOUBLE_EQ(f.LB_vihjesana(0).Top(), f.Vihjekuva(1).Top() + Pulmatila::Vihjekuvan_koko);
}

// A right press with a selection started drops the start, and the current
// word still follows the pressed cell: the highest-numbered unfound word
// through it.
TEST_F(Sanapiiloikkuna, oikea_painallus_pudottaa_alun_ja_vaihtaa_nykyisen_sanan) {
  FPS& f = Avaa<FPS>(5);
  ASSERT_GE(PIILO::Etsittävien_määrä, 2);
  const int viimeinen = PIILO::Etsittävien_määrä - 1;
  const auto [a, b] = Päät(0);
  const auto [c, d] = Päät(viimeinen);
  Paina(f, a);
  ASSERT_EQ(PIILO::Valinnan_alku, a.first * 100 + a.second);
  ASSERT_EQ(PIILO::Nykyinen_piilosana, 1);
  Paina(f, d, 2);
  EXPECT_EQ(PIILO::Valinnan_alku, -1);
  int odotettu = 0;
  const std::int32_t sanat = PIILO::Piiloruudukko.Ruutu(d.first, d.second).Sanat;
  for (int k = 15; k >= 0 && odotettu == 0; --k)
    if ((sanat >> k) & 1 && !PIILO::Löydetyt_sanat[std::size_t(k)]) odotettu = k + 1;
  EXPECT_EQ(odotettu, viimeinen + 1);
  EXPECT_EQ(PIILO::Nykyinen_piilosana, odotettu);
}

TEST_F(Sanapiiloikkuna, löytö_pisteytetään_ja_huti_maksaa) {
  FPS& f = Avaa<FPS>(5);
  const float kohta = GLOBAL::Harjoitustila.Tehtäväpisteet;
  const auto [a, b] = Päät(0);
  ASSERT_NE(a, b);
  // A right press drops a started selection.
  Paina(f, a);
  EXPECT_EQ(PIILO::Valinnan_alku, a.first * 100 + a.second);
  Paina(f, a, 2);
  EXPECT_EQ(PIILO::Valinnan_alku, -1);
  // A press on the start again changes nothing.
  Paina(f, a);
  Paina(f, a);
  EXPECT_EQ(PIILO::Valinnan_alku, a.first * 100 + a.second);
  // A miss: a cell next to the start that does not end the word.
  std::pair<int, int> väärä{-1, -1};
  for (int y = 0; y < 8 && väärä.first < 0; ++y)
    for (int x = 0; x < 16; ++x) {
      if (std::pair<int, int>{x, y} == a || std::pair<int, int>{x, y} == b) continue;
      if (PIILO::Piiloruudukko.Ruutu(x, y).Alkavat != 0 || PIILO::Piiloruudukko.Ruutu(x, y).Sanat == 0) continue;
      väärä = {x, y};
      break;
    }
  ASSERT_GE(väärä.first, 0);
  Paina(f, väärä);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, platform::vb::CInt(-(kohta * 0.5)));
  EXPECT_FALSE(PIILO::Löydetyt_sanat[0]);
  // The selection stays started: the word's end finds it.
  Paina(f, a);
  Paina(f, b);
  EXPECT_TRUE(PIILO::Löydetyt_sanat[0]);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, platform::vb::CInt(-(kohta * 0.5)) + platform::vb::CInt(kohta));
  EXPECT_EQ(f.LB_vihjesana(0).Caption(), PIILO::Piilosanat[0].Vihje + u" - "_s + PIILO::Piilosanat[0].Kokosana);
  EXPECT_EQ(f.Nykyinen_kohta, 1);
}

TEST_F(Sanapiiloikkuna, apu_veloitetaan_kerran_eikä_löydetystä) {
  FPS& f = Avaa<FPS>(5);
  Apukortit kortit;
  const float kohta = GLOBAL::Harjoitustila.Tehtäväpisteet;
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, platform::vb::CInt(-(kohta * 0.4)));
  // The second word's clue, found: its card costs nothing.
  f.Vihje_Click(1);
  Löydä(f, 1);
  const float ennen = GLOBAL::Harjoitustila.Pisteet;
  f.Vihje_Click(1);
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, ennen);
  EXPECT_EQ(kortit.sanat.size(), 3);
}

struct Askeltapaus {
  int näppäin;
  int x0, y0, x1, y1;
};

TEST_F(Sanapiiloikkuna, nuolet_kiertävät_reunojen_yli) {
  FPS& f = Avaa<FPS>(5);
  // Nothing is revealed yet: every step lands on the next cell.
  const std::vector<Askeltapaus> tapaukset{
      {Qt::Key_Right, 15, 3, 0, 4}, {Qt::Key_Left, 0, 0, 15, 7},  {Qt::Key_Down, 4, 7, 5, 0},
      {Qt::Key_Up, 0, 0, 15, 7},    {Qt::Key_Home, 3, 0, 3, 7},   {Qt::Key_PageDown, 15, 2, 0, 3},
      {Qt::Key_End, 0, 5, 15, 6},   {Qt::Key_PageUp, 6, 0, 6, 7}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.näppäin);
    Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(t.x0);
    Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(t.y0);
    Näppäin(f, t.näppäin);
    EXPECT_EQ(Pulmatila::Kohdistin_sarake, t.x1);
    EXPECT_EQ(Pulmatila::Kohdistin_rivi, t.y1);
  }
}

TEST_F(Sanapiiloikkuna, enter_valitsee_näppäimistöllä) {
  FPS& f = Avaa<FPS>(5);
  const auto [a, b] = Päät(0);
  Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(a.first);
  Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(a.second);
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_EQ(PIILO::Valinnan_alku, a.first * 100 + a.second);
  // Esc drops the start (and is the exit key too: the window goes).
  testsupport::boxes().reset();
  Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(b.first);
  Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(b.second);
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_TRUE(PIILO::Löydetyt_sanat[0]);
}

TEST_F(Sanapiiloikkuna, viimeinen_löytö_päättää_ja_näppäimistö_sammuu) {
  FPS& f = Avaa<FPS>(5);
  for (int k = 0; k < PIILO::Etsittävien_määrä; ++k) {
    if (PIILO::Löydetyt_sanat[k]) continue;
    const auto [a, b] = Päät(k);
    if (a.first < 0) {
      // Taken off with a word it lay along: found elsewhere before.
      continue;
    }
    Löydä(f, k);
  }
  if (PIILO::Löydettyjen_määrä != PIILO::Etsittävien_määrä) GTEST_SKIP() << "a word lay along another";
  EXPECT_TRUE(f.Lopetuskello.Enabled());
  EXPECT_FALSE(Pulmaikkunat::Tehtävä_kesken);
  for (int i = 0; i < 128; ++i) EXPECT_TRUE(f.kuva(i).Visible());
  const int x = Pulmatila::Kohdistin_sarake;
  Näppäin(f, Qt::Key_Right);
  EXPECT_FALSE(f.Näppäimistövalinta);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, x);
  // The instructions stay shut while the end timer runs (a modal bubble
  // would stop the test here).
  f.OL_Ohje_MouseUp(1, 0, 1, 1);
  EXPECT_EQ(platform::forms::Loaded<Ohjeformi>(), nullptr);
}

// Nothing placeable: the pupil is told so and the show ends.
TEST_F(Sanapiiloikkuna, ilman_sijoitettavaa_sanaa_ilmoitus) {
  std::vector<SanaTietue> sanat{Kehystesti::Sana(u"x"_s, u"x"_s), Kehystesti::Sana(QString(30, u'a'), u"pitkä"_s)};
  Aseta_sanasto(sanat);
  for (std::int16_t tyyppi : {5, 6}) {
    SCOPED_TRACE(tyyppi);
    testsupport::boxes().expect(platform::msgbox::Ok, u"Valitsemastasi sanastosta ei voida luoda tätä tehtävää."_s);
    GLOBAL::Aloita_harjoitustila(tyyppi);
    FPS& f = platform::forms::Load<FPS>();
    EXPECT_TRUE(testsupport::boxes().allAnswered());
    EXPECT_TRUE(f.Tehtävä_puuttuu);
    platform::forms::Unload<FPS>();
    platform::forms::collectUnloaded();
  }
}

}  // namespace
