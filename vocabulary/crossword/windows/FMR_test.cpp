// The worm crossword's window offscreen: its load and layout, typing along
// a row and down the key column, Enter's judging and scoring, the keys that
// move, the clue clicks, the help card's charge and a failed generation.
#include "vocabulary/crossword/windows/FMR.h"
#include "vocabulary/crossword/windows/Pulmaikkunatesti.h"

#include "platform/testsupport/scriptedboxes.h"

namespace {

class Matoristikkoikkuna : public Pulmaikkunatesti {
protected:
  // Words of four letters only: every key letter finds its rows.
  void SetUp() override {
    Pulmaikkunatesti::SetUp();
    std::vector<SanaTietue> sanat;
    for (const QString& v : {u"kaka"_s, u"taka"_s, u"akta"_s, u"tak"_s, u"kat"_s, u"sak"_s, u"kast"_s, u"stat"_s,
                             u"tass"_s, u"ask"_s, u"sats"_s, u"skata"_s, u"tasks"_s, u"katts"_s}) {
      SanaTietue s = Sana(v, u"fi_"_s + v);
      s.Kuvanumero = static_cast<std::int16_t>(sanat.size() + 1);
      s.On_kuva = -1;
      s.Sanaääni = static_cast<std::int16_t>(200 + sanat.size());
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
  }
  FMR& Avaa_mato() {
    FMR& f = Avaa<FMR>(9);
    if (!f.Ruudukko_piirretty) f.Pohja_Paint();
    return f;
  }
  static int L() { return MATO::Matorivien_määrä - 1; }
  static int Alku(int y) {
    for (int x = 0; x < MATO::Ruutuja; ++x)
      if (!MATO::Matoruudukko[x][y].Ratkaisu.isEmpty()) return x;
    return -1;
  }
  static int Loppu(int y) {
    for (int x = MATO::Ruutuja - 1; x >= 0; --x)
      if (!MATO::Matoruudukko[x][y].Ratkaisu.isEmpty()) return x;
    return -1;
  }
  // Row y typed from its first letter, with `teksti` or its own word.
  static void Kirjoita_rivi(FMR& f, int y, const QString& teksti = {}) {
    Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(y);
    Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(Alku(y));
    MATO::Pystytila = 0;
    QString t = teksti.isEmpty() ? MATO::Matoristikon_sanat[y].Sana : teksti;
    Kirjoita(f, t.toLower());
  }
};

TEST_F(Matoristikkoikkuna, lataus_asettelee_ja_piirtää) {
  FMR& f = Avaa_mato();
  ASSERT_GE(MATO::Matorivien_määrä, 3);
  EXPECT_TRUE(MODULE1::Tehtävä_auki[9]);
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.Ruudukko_piirretty);
  EXPECT_EQ(GLOBAL::Harjoitustila.Tehtävämäärä, MATO::Matorivien_määrä);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / MATO::Matorivien_määrä);
  EXPECT_EQ(f.pystyvihjesana.Caption(), MATO::Matoristikon_sanat[0].Vihje);
  EXPECT_EQ(Pulmatila::Vihjekuvan_koko, platform::vb::CInt((f.Pohja.Height() - 600) / 5));
  // Every entry's picture in its slot, the slot's Tag its entry.
  for (int n = 0; n <= 9; ++n) {
    const platform::Image& k = f.vaakavihjekuva(MATO::Kuvapaikka(n));
    EXPECT_EQ(k.Tag(), QString::number(n));
    EXPECT_EQ(k.Visible(), MATO::Matoristikon_sanat[n].Kuvanumero != 0) << n;
  }
  EXPECT_EQ(MATO::Kuvapaikka(1), 5);
  EXPECT_EQ(MATO::Kuvapaikka(2), 1);
  EXPECT_EQ(MATO::Kuvapaikka(9), 9);
  // The grid lies between the picture columns.
  EXPECT_GT(f.Madon_vasen, f.vaakavihjekuva(0).Left() + f.vaakavihjekuva(0).Width());
  EXPECT_LE(f.Aksenttisiirto, 30);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, 1);
}

TEST_F(Matoristikkoikkuna, rivisana_pisteytetään_kerran_ja_väärä_joka_kerta) {
  FMR& f = Avaa_mato();
  ASSERT_GE(MATO::Matorivien_määrä, 3);
  const float kohta = GLOBAL::Harjoitustila.Tehtäväpisteet;
  const QString sana = MATO::Matoristikon_sanat[1].Sana;
  // The last letter wrong (unless it is given).
  QString väärä = sana;
  väärä[väärä.size() - 1] = väärä.back() == u'Q' ? u'X' : u'Q';
  const int x = Loppu(1);
  const bool annettu = MATO::Matoruudukko[x][1].Väri == MATO::Madon_oikea_väri;
  Kirjoita_rivi(f, 1, väärä);
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  const float sakko = annettu ? 0.0f : static_cast<float>(platform::vb::CInt(-(kohta * 0.5)));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, annettu ? platform::vb::CInt(kohta) : sakko);
  if (annettu) return;
  EXPECT_EQ(MATO::Matoruudukko[x][1].Väri, MATO::Madon_väärä_väri);
  // Enter without a new letter does nothing.
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, sakko);
  Kirjoita_rivi(f, 1);
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, sakko + platform::vb::CInt(kohta));
  Kirjoita_rivi(f, 1);
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, sakko + platform::vb::CInt(kohta));
  for (int c = Alku(1); c <= Loppu(1); ++c) EXPECT_EQ(MATO::Matoruudukko[c][1].Väri, MATO::Madon_oikea_väri);
}

// The key word is one of the L + 1 items of 10000 / (L + 1) points. No row
// judges it: it is recorded right once, when its column reads as the word,
// so a faultless puzzle scores (L + 1) CInt(10000 / (L + 1)), its full score
// give or take the rounding.
TEST_F(Matoristikkoikkuna, virheetön_ristikko_saa_myös_avainsanan_pisteet) {
  FMR& f = Avaa_mato();
  ASSERT_GE(MATO::Matorivien_määrä, 3);
  const int kohta = platform::vb::CInt(10000.0f / MATO::Matorivien_määrä);
  ASSERT_EQ(platform::vb::CInt(GLOBAL::Harjoitustila.Tehtäväpisteet), kohta);
  // The key column typed down first: only the key word is complete.
  f.pystyvihjesana_Click();
  if (MATO::Pystytila == 1) {
    Pulmatila::Kohdistin_rivi = 1;
    Kirjoita(f, MATO::Matoristikon_sanat[0].Sana.toLower());
    Näppäin(f, Qt::Key_Return, u"\r"_s);
    EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, kohta);
  }
  for (int y = 1; y <= L(); ++y) {
    Kirjoita_rivi(f, y);
    Näppäin(f, Qt::Key_Return, u"\r"_s);
  }
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, (L() + 1) * kohta);
  EXPECT_NEAR(GLOBAL::Harjoitustila.Pisteet, 10000.0f, L() + 1.0f);
  for (int i = 0; i <= L(); ++i) EXPECT_TRUE(f.Kirjattu_oikein[static_cast<std::size_t>(i)]) << i;
  EXPECT_TRUE(f.Lopetuskello.Enabled());
}

TEST_F(Matoristikkoikkuna, näppäimet_kiertävät_rivit) {
  FMR& f = Avaa_mato();
  ASSERT_GE(MATO::Matorivien_määrä, 3);
  // Backspace at row 1's first letter: row L's last letter.
  Pulmatila::Kohdistin_rivi = 1;
  Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(Alku(1));
  Näppäin(f, Qt::Key_Backspace, u"\b"_s);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, L());
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, Loppu(L()));
  // Tab on row L goes to row 1, Shift+Tab back to row L.
  Näppäin(f, Qt::Key_Tab);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, 1);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, Alku(1));
  Näppäin(f, Qt::Key_Backtab, {}, Qt::ShiftModifier);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, L());
  // End and Home along the row.
  Näppäin(f, Qt::Key_End);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, Loppu(L()));
  Näppäin(f, Qt::Key_Home);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, Alku(L()));
}

TEST_F(Matoristikkoikkuna, avainsanan_vihje_kääntää_pystyyn) {
  FMR& f = Avaa_mato();
  ASSERT_GE(MATO::Matorivien_määrä, 3);
  const MATO::MatoristikkosanaTietue& avain = MATO::Matoristikon_sanat[0];
  const int K = avain.Sarake;
  bool avoin = false;
  for (int y = 0; y < MATO::Ruutuja; ++y)
    avoin = avoin || MATO::Matoruudukko[K][y].Kirjain != MATO::Matoruudukko[K][y].Ratkaisu;
  if (!avoin) GTEST_SKIP() << "the key column was given whole";
  f.pystyvihjesana_Click();
  EXPECT_EQ(MATO::Pystytila, 1);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, K);
  // Typing goes down the key column; after row L comes row 1.
  Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(L());
  Kirjoita(f, u"a"_s);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, 1);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, K);
  // A row's picture turns typing along its row.
  f.vaakavihjekuva_Click(MATO::Kuvapaikka(2));
  EXPECT_EQ(MATO::Pystytila, 0);
}

TEST_F(Matoristikkoikkuna, apu_avainsanasta_ja_rivistä_erikseen) {
  FMR& f = Avaa_mato();
  ASSERT_GE(MATO::Matorivien_määrä, 3);
  Apukortit kortit;
  const float kohta = GLOBAL::Harjoitustila.Tehtäväpisteet;
  const int yksi = platform::vb::CInt(-(kohta * 0.4));
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, yksi);
  f.pystyvihjesana_Click();
  ASSERT_EQ(MATO::Pystytila, 1);
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 2 * yksi);
  EXPECT_EQ(kortit.sanat, (QStringList{MATO::Matoristikon_sanat[1].Sana, MATO::Matoristikon_sanat[1].Sana,
                                 MATO::Matoristikon_sanat[0].Sana}));
}

TEST_F(Matoristikkoikkuna, epäonnistunut_muodostus_ilmoittaa_ja_sulkee) {
  Aseta_sanasto({Sana(u"x"_s, u"y"_s)});
  testsupport::boxes().expect(platform::msgbox::Ok, FMR::Virheotsikko);
  // Showing activates the window: the box, and the window hides.
  FMR& f = Avaa<FMR>(9);
  EXPECT_LT(MATO::Matorivien_määrä, 3);
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_FALSE(f.Ruudukko_piirretty);
}

}  // namespace
