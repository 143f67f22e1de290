// The big crossword's window offscreen: its load by type, typing, Enter and
// the recorded answers, the keys that move and clear, the pointer, the help
// card's charge and the end.
#include "vocabulary/crossword/windows/FIR.h"
#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/dictionary/skirja.h"
#include "vocabulary/crossword/windows/Pulmaikkunatesti.h"
#include "vocabulary/frame/Ohjeformi.h"

#include "vocabulary/frame/Kehystila.h"

namespace {

class Isoristikkoikkuna : public Pulmaikkunatesti {
protected:
  static QString Sana(int w) { return ISO::Ristikkosanat[static_cast<std::size_t>(w)].Sana; }
  // The current word typed from the cursor's cell to its end.
  static void Täytä_nykyinen(FIR& f, const QString& korvaava = {}) {
    const std::int16_t w = ISO::Kohdistimen_sana();
    ASSERT_NE(w, Ei_sanaa);
    const auto ruudut = ISO::Sanan_ruudut(w);
    int k = 0;
    while (k < static_cast<int>(ruudut.size()) &&
           (ruudut[k].first != Pulmatila::Kohdistin_sarake || ruudut[k].second != Pulmatila::Kohdistin_rivi))
      ++k;
    Kirjoita(f, (korvaava.isEmpty() ? Sana(w) : korvaava).mid(k).toLower());
  }
  static RuutuTietue& Ruutu(int x, int y) { return ISO::Ristikkoruudukko[x][y]; }
};

struct Tyyppitapaus {
  std::int16_t tyyppi, muoto, ohje, sanakirjan_tapa;
};

TEST_F(Isoristikkoikkuna, lataus_rakentaa_ristikon_tyypin_mukaan) {
  for (const Tyyppitapaus t : {Tyyppitapaus{7, 2, 151, 1}, Tyyppitapaus{8, 1, 152, 2}}) {
    SCOPED_TRACE(t.tyyppi);
    std::int16_t tapa = -1;
    testsupport::ModalAnswerer sanakirja([] { return platform::forms::Loaded<skirja>(); },
                                         [&](platform::Form& s) {
                                           tapa = MODULE1::Sanakirjasana.Avaustapa;
                                           int esc = 27;
                                           s.Form_KeyDown(esc, 0);
                                         });
    FIR& f = Avaa<FIR>(t.tyyppi);
    EXPECT_TRUE(MODULE1::Tehtävä_auki[7] && MODULE1::Tehtävä_auki[8]);
    ASSERT_GE(GEN_IR::Sijoitettujen_määrä, 2);
    EXPECT_EQ(GLOBAL::Harjoitustila.Tehtävämäärä, GEN_IR::Sijoitettujen_määrä);
    EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / GEN_IR::Sijoitettujen_määrä);
    EXPECT_EQ(f.Muoto, t.muoto);
    EXPECT_EQ(f.Ohjeviestin_numero(), t.ohje);
    const RistikkosanaTietue& eka = ISO::Ristikkosanat[0];
    EXPECT_EQ(Pulmatila::Kohdistin_sarake, eka.Sarake - 1);
    EXPECT_EQ(Pulmatila::Kohdistin_rivi, eka.Rivi - 1);
    EXPECT_EQ(ISO::Kohdistimen_sana(), 0);
    EXPECT_EQ(f.LB_vihje.Caption(), u" "_s + eka.Vihje);
    EXPECT_EQ(f.Vihjekuva.Tag(), eka.Kuvanumero ? QString::number(eka.Kuvanumero) : QString());
    EXPECT_GT(Pulmatila::Ruudun_koko, 0);
    f.OL_Sanakirja_MouseUp(1, 0, 1, 1);
    EXPECT_EQ(tapa, t.sanakirjan_tapa);
    EXPECT_EQ(MODULE1::Sanakirjasana.Sana, eka.Lähdeindeksi);
    platform::forms::Unload<FIR>();
    EXPECT_FALSE(MODULE1::Tehtävä_auki[7] || MODULE1::Tehtävä_auki[8]);
    Nollaa_pulmat();
  }
}

TEST_F(Isoristikkoikkuna, oikea_sana_pisteytetään_kerran_ja_väärä_joka_tarkistuksella) {
  FIR& f = Avaa<FIR>(7);
  const float kohta = GLOBAL::Harjoitustila.Tehtäväpisteet;
  const auto ruudut = ISO::Sanan_ruudut(0);
  // A partly filled word is not judged.
  Kirjoita(f, Sana(0).left(1).toLower());
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 0);
  // A complete wrong word costs the penalty at every Enter after typing.
  Näppäin(f, Qt::Key_Home);
  QString väärä = Sana(0);
  väärä[väärä.size() - 1] = väärä.back() == u'Q' ? u'X' : u'Q';
  Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(ruudut[0].first);
  Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(ruudut[0].second);
  Täytä_nykyinen(f, väärä);
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  const float sakko = static_cast<float>(platform::vb::CInt(-(kohta * 0.5)));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, sakko);
  EXPECT_EQ(Ruutu(ruudut.back().first, ruudut.back().second).Väri, ISO::Ristikon_väärä_väri);
  // Enter without new letters does nothing.
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, sakko);
  // The check put the cursor back on the wrong cell: the right letter.
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, ruudut.back().first);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, ruudut.back().second);
  Kirjoita(f, Sana(0).right(1).toLower());
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, sakko + platform::vb::CInt(kohta));
  for (const auto& [x, y] : ruudut) EXPECT_EQ(Ruutu(x, y).Väri, ISO::Ristikon_oikea_väri);
  // The first judgement set the word's status: with errors.
  EXPECT_EQ(MODULE1::Sanasto[ISO::Ristikkosanat[0].Lähdeindeksi].Virheitä, -1);
}

// A checked accented capital stands at the normal size and height of the
// cell; the grid's own drawing of the cell (the cursor, the current word)
// prints it a point smaller and 30 twips lower.
TEST_F(Isoristikkoikkuna, tarkistettu_ja_kirjoitettu_aksenttikirjain_normaalisti) {
  FIR& f = Avaa<FIR>(7);
  const int x = Pulmatila::Kohdistin_sarake, y = Pulmatila::Kohdistin_rivi;
  Ruutu(x, y).Ratkaisu = u"Ä"_s;  // the word's first letter, say
  const double s = Pulmatila::Ruudun_koko;
  const auto solu = [&] {
    const QImage kuva = f.Pohja.Image();
    const double px = double(kuva.width()) / f.Pohja.Width();
    return kuva.copy(QRect(int((s * x + ISO::Ristikon_vasen) * px) + 2, int((s * y + ISO::Ristikon_ylä) * px) + 2,
                           int(s * px) - 4, int(s * px) - 4))
        .convertToFormat(QImage::Format_RGB32);
  };
  Kirjoita(f, u"ä"_s);
  ASSERT_EQ(Ruutu(x, y).Näkyvä, u"Ä"_s);
  ASSERT_NE(Pulmatila::Kohdistin_sarake * 100 + Pulmatila::Kohdistin_rivi, x * 100 + y) << "the cursor moved on";
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  ASSERT_EQ(Ruutu(x, y).Väri, ISO::Ristikon_oikea_väri);
  ASSERT_NE(Pulmatila::Kohdistin_sarake * 100 + Pulmatila::Kohdistin_rivi, x * 100 + y) << "the cursor is elsewhere";
  const QImage tarkistettu = solu();
  f.Piirrä_ruutu(x, y, ISO::Nykyisen_sanan_väri, false);
  EXPECT_EQ(tarkistettu, solu());
  f.Piirrä_ruutu(x, y, ISO::Nykyisen_sanan_väri, true);
  EXPECT_NE(tarkistettu, solu()) << "the two rules differ for the letter";
}

TEST_F(Isoristikkoikkuna, poisto_ja_askelpalautin_tyhjentävät_lukitsemattoman) {
  FIR& f = Avaa<FIR>(7);
  const auto ruudut = ISO::Sanan_ruudut(0);
  ASSERT_GE(ruudut.size(), 3u);
  auto [x0, y0] = ruudut[0];
  auto [x1, y1] = ruudut[1];
  const bool annettu0 = Ruutu(x0, y0).Väri == ISO::Ristikon_oikea_väri;
  // Backspace in the first cell changes nothing.
  Näppäin(f, Qt::Key_Backspace, u"\b"_s);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, x0);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, y0);
  Kirjoita(f, u"ab"_s);
  // Backspace goes back and clears the cell it lands on, not the one left.
  const QString kolmas = Ruutu(ruudut[2].first, ruudut[2].second).Näkyvä;
  Näppäin(f, Qt::Key_Backspace, u"\b"_s);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, x1);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, y1);
  EXPECT_EQ(Ruutu(ruudut[2].first, ruudut[2].second).Näkyvä, kolmas);
  if (Ruutu(x1, y1).Väri != ISO::Ristikon_oikea_väri) {
    EXPECT_EQ(Ruutu(x1, y1).Näkyvä, u" "_s);
  }
  // Delete clears where it stands and stays.
  Näppäin(f, Qt::Key_Home);
  Näppäin(f, Qt::Key_Delete);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, x0);
  EXPECT_EQ(Ruutu(x0, y0).Näkyvä, annettu0 ? Ruutu(x0, y0).Ratkaisu : u" "_s);
  // End goes to the last cell.
  Näppäin(f, Qt::Key_End);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, ruudut.back().first);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, ruudut.back().second);
}

struct Ctrltapaus {
  int näppäin;
  Qt::KeyboardModifiers muut;
  bool caps;
  QString merkki;  // empty: nothing typed
};

TEST_F(Isoristikkoikkuna, ctrl_kirjaimet_ja_estetyt_ctrl_näppäimet) {
  FIR& f = Avaa<FIR>(7);
  const std::vector<Ctrltapaus> tapaukset{
      {Qt::Key_S, Qt::NoModifier, false, u"ß"_s},           {Qt::Key_C, Qt::NoModifier, false, u"Ç"_s},
      {Qt::Key_C, Qt::ShiftModifier, true, u"Ç"_s},          {Qt::Key_O, Qt::ShiftModifier, false, u"Œ"_s},
      {Qt::Key_O, Qt::NoModifier, true, u"Œ"_s},             {Qt::Key_M, Qt::NoModifier, false, {}}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.näppäin);
    platform::setCapsLockForTests(t.caps ? 1 : 0);
    const auto ruudut = ISO::Sanan_ruudut(0);
    Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(ruudut[1].first);
    Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(ruudut[1].second);
    RuutuTietue& c = Ruutu(ruudut[1].first, ruudut[1].second);
    if (c.Väri == ISO::Ristikon_oikea_väri) continue;
    c.Näkyvä.clear();
    // The key press of a Ctrl key carries its control character.
    const QString merkki(QChar(static_cast<char16_t>(t.näppäin - Qt::Key_A + 1)));
    Näppäin(f, t.näppäin, merkki, Qt::ControlModifier | t.muut);
    EXPECT_EQ(c.Näkyvä, t.merkki.isEmpty() ? QString() : t.merkki);
    // Ctrl+M neither moves nor reaches the function keys.
    if (t.merkki.isEmpty()) {
      EXPECT_EQ(Pulmatila::Kohdistin_sarake, ruudut[1].first);
    }
  }
}

TEST_F(Isoristikkoikkuna, painallus_kirjainruutuun_valitsee_ja_tyhjään_ei) {
  FIR& f = Avaa<FIR>(7);
  const double s = Pulmatila::Ruudun_koko;
  auto keskelle = [&](int x, int y) {
    return std::pair<float, float>(static_cast<float>(ISO::Ristikon_vasen + s * x + s / 2),
                                   static_cast<float>(ISO::Ristikon_ylä + s * y + s / 2));
  };
  const RistikkosanaTietue& toinen = ISO::Ristikkosanat[1];
  const auto ruudut = ISO::Sanan_ruudut(1);
  const auto [x, y] = ruudut.back();
  auto [px, py] = keskelle(x, y);
  f.Pohja_MouseDown(1, 0, px, py);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, x);
  EXPECT_EQ(Pulmatila::Kohdistin_rivi, y);
  EXPECT_FALSE(Pulmatila::Ohi_ruudukon);
  const RuutuTietue& c = Ruutu(x, y);
  if (c.Vaakasana == Ei_sanaa || c.Pystysana == Ei_sanaa) {
    EXPECT_EQ(ISO::Kirjoitussuunta, toinen.Pysty ? 0 : 1);
  }
  // An empty cell inside the area: only the miss flag.
  for (int ex = 0; ex < 26; ++ex) {
    if (!Ruutu(ex, 12).Ratkaisu.isEmpty()) continue;
    auto [qx, qy] = keskelle(ex, 12);
    f.Pohja_MouseDown(1, 0, qx, qy);
    break;
  }
  EXPECT_TRUE(Pulmatila::Ohi_ruudukon);
  EXPECT_EQ(Pulmatila::Kohdistin_sarake, x);
}

TEST_F(Isoristikkoikkuna, apu_samasta_sanasta_maksaa_kerran) {
  FIR& f = Avaa<FIR>(7);
  Apukortit kortit;
  f.OL_Apua.setVisible(true);
  f.OL_Apua.setEnabled(true);
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  f.OL_Apua_MouseUp(1, 0, 1, 1);
  const float kohta = GLOBAL::Harjoitustila.Tehtäväpisteet;
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, platform::vb::CInt(-(kohta * 0.4)));
  ASSERT_EQ(kortit.sanat.size(), 2);
  EXPECT_EQ(kortit.sanat[0], Sana(0).toLower());
}

TEST_F(Isoristikkoikkuna, ratkaistu_ristikko_käynnistää_lopetuksen_ja_poistuminen_piilottaa) {
  FIR& f = Avaa<FIR>(7);
  for (int k = 0; k < 60 && ISO::Oikeita_kirjaimia != ISO::Kirjaimia_yhteensä; ++k) {
    Täytä_nykyinen(f);
    Näppäin(f, Qt::Key_Return, u"\r"_s);
  }
  ASSERT_EQ(ISO::Oikeita_kirjaimia, ISO::Kirjaimia_yhteensä);
  EXPECT_TRUE(f.Lopetuskello.Enabled());
  EXPECT_FALSE(f.OL_Apua.Enabled());
  EXPECT_NEAR(GLOBAL::Harjoitustila.Pisteet, 10000, GEN_IR::Sijoitettujen_määrä);
  // Instructions do nothing while the end timer runs.
  // The instructions stay shut while the end timer runs (a modal bubble
  // would stop the test here).
  f.OL_Ohje_MouseUp(1, 0, 1, 1);
  EXPECT_EQ(platform::forms::Loaded<Ohjeformi>(), nullptr);
  Näppäin(f, Qt::Key_Escape);
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.Lopetuskello.Enabled());
}

// A selection without a word the puzzles can lay says so and ends the
// show, instead of an empty grid with no end.
TEST_F(Isoristikkoikkuna, ilman_käyttökelpoista_sanaa_ilmoitus) {
  std::vector<SanaTietue> sanat{Kehystesti::Sana(u"x"_s, u"x"_s), Kehystesti::Sana(QString(30, u'a'), QString(30, u'b'))};
  Aseta_sanasto(sanat);
  for (std::int16_t tyyppi : {7, 8}) {
    SCOPED_TRACE(tyyppi);
    testsupport::boxes().expect(platform::msgbox::Ok, u"Valitsemastasi sanastosta ei voida luoda tätä tehtävää."_s);
    GLOBAL::Aloita_harjoitustila(tyyppi);
    FIR& f = platform::forms::Load<FIR>();
    EXPECT_TRUE(testsupport::boxes().allAnswered());
    EXPECT_TRUE(f.Tehtävä_puuttuu);
    EXPECT_FALSE(f.Visible());
    platform::forms::Unload<FIR>();
    platform::forms::collectUnloaded();
  }
}

}  // namespace
