/*
 * Checks the picture grid's arithmetic on its own, then drives a loaded picture-word window by
 * calling its event handlers directly. Each window test opens a fresh exercise through the
 * fixture's Avaa, acts on the words, and reads the result from KUVATAVU's shared state, the
 * exercise score and the controls. The word order is shuffled, so the tests ask which label is
 * selected instead of assuming one. Label i and picture i always belong together, which is how a
 * right or wrong pair is chosen on purpose.
 */
#include "vocabulary/gapfill/FKT.h"

#include "vocabulary/gapfill/KUVATAVU.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/VIESTIT.h"

#include "vocabulary/gapfill/Korttitesti.h"

#include "engine/shell/mSounds.h"

#include <cmath>

namespace kt = KUVATAVU;

namespace {

// The fixture sets up vocabulary, exercise state and deductions before loading the window, because
// Form_Load reads them to place the items and work out the points.
class Kuvasanaikkuna : public Kehystesti {
protected:
  // n pictured words, each with a picture of its own.
  FKT& Avaa(int n) {
    std::vector<SanaTietue> sanat;
    for (int i = 0; i < n; ++i) {
      SanaTietue s = Sana(QStringLiteral("ord%1").arg(i), QStringLiteral("sana%1").arg(i));
      s.On_kuva = -1;
      s.Kuvanumero = std::int16_t(i + 1);
      // The asterisks around the word let a test see that they are removed for display. The
      // sentences are padded with spaces to 120 characters.
      s.Vieraslause = QStringLiteral("Det är *ord%1* här.").arg(i).leftJustified(120);
      s.Suomilause = QStringLiteral("Se on sana%1 tässä.").arg(i).leftJustified(120);
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
    GLOBAL::Aloita_harjoitustila(1);
    // These rates fix the amounts expected below: with six words a wrong answer costs 1666.67 *
    // 0.33 = 550, and with nine words help costs 1111.11 * 0.40, rounded to 444.
    GLOBAL::Perusasetukset.Virhevähennys = 0.33;
    GLOBAL::Perusasetukset.Apuvähennys = 0.40;
    GLOBAL::Perusasetukset.Apunäyttö = -1;
    return platform::forms::Load<FKT>();
  }
  // Valittu_sana is a position in the shuffled order, so it has to be looked up in Sanajärjestys
  // to get the label index.
  static int Valittu_label() { return kt::Sanajärjestys[std::size_t(kt::Valittu_sana)]; }
  // The label of a word other than the selected one, still in the column.
  static int Toinen_label(FKT& w) {
    // Gives -1 when no other word is left in the column, so callers need at least two unsolved
    // words.
    for (int i = 0; i < 9; ++i)
      if (i != Valittu_label() && w.LB_sana(i).Visible() && w.Sana_alueella(i)) return i;
    return -1;
  }
  static void Enter(FKT& w) {
    // The handler takes the key code by reference and therefore needs a variable.
    int k = 13;
    w.Form_KeyPress(k);
  }
};

struct Rivitapaus {
  int n;
  std::vector<int> rivit;
};

TEST(Kuvaruudukko, rivit_kuvamäärän_mukaan) {
  // The rows of each case add up to its picture count, and uneven counts are laid out
  // symmetrically where possible, such as 5 as 2, 1, 2.
  const std::vector<Rivitapaus> tapaukset{{1, {1}},       {2, {2}},       {3, {2, 1}},    {4, {2, 2}},   {5, {2, 1, 2}},
                                          {6, {3, 3}},    {7, {2, 3, 2}}, {8, {3, 2, 3}}, {9, {3, 3, 3}}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.n);
    EXPECT_EQ(kt::Kuvarivit(t.n), t.rivit);
    const auto r = kt::Laske_kuvaruudukko(6000, 6000, 300, t.n);
    // Each picture must get exactly one place, whatever the row split.
    EXPECT_EQ(int(r.Paikat.size()), t.n);
  }
}

TEST(Kuvaruudukko, matala_alue_korkeuden_mukaan_kapea_leveyden_mukaan) {
  // Wide and low: (6000 - 100 - 3 * 430) / 3 = 1536.7 -> 1537.
  auto r = kt::Laske_kuvaruudukko(12000, 6000, 300, 6);
  EXPECT_EQ(r.Kuvakoko, 1537);
  // Narrow: (3400 - 400) / 3 = 1000; a row of three touches (C = K) from X 100.
  r = kt::Laske_kuvaruudukko(3400, 9000, 300, 6);
  EXPECT_EQ(r.Kuvakoko, 1000);
  EXPECT_EQ(r.Sarakeväli, 1000);
  EXPECT_EQ(r.Paikat[0][0], 100);
  EXPECT_EQ(r.Paikat[1][0], 1100);
  // A row of two is spaced evenly: floor((3400 - 2000) / 3) = 466, then 1932.
  r = kt::Laske_kuvaruudukko(3400, 9000, 300, 7);
  EXPECT_EQ(r.Paikat[0][0], 466);
  EXPECT_EQ(r.Paikat[1][0], 1932);
  // With seven pictures the rows are 2, 3, 2, so index 2 opens the middle row. Three pictures of
  // 1000 leave 400 of the 3400, and a quarter of that is the 100 at the left edge.
  EXPECT_EQ(r.Paikat[2][0], 100);
}

TEST_F(Kuvasanaikkuna, lataus_näyttää_kuvat_ja_valitsee_ensimmäisen_sanan) {
  FKT& w = Avaa(6);
  EXPECT_TRUE(MODULE1::Tehtävä_auki[1]);
  EXPECT_EQ(kt::Ratkaistavat, 6);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / 6);
  int siniset = 0;
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(w.LB_sana(i).Visible(), i < 6);
    EXPECT_EQ(w.Im_kuva(i).Visible(), i < 6);
    if (i < 6) EXPECT_TRUE(w.Sana_alueella(i));
    // Counting the coloured labels shows that no second one is marked; the check of the selected
    // label alone would miss that.
    if (w.LB_sana(i).ForeColor() == kt::Valintaväri) ++siniset;
  }
  EXPECT_EQ(siniset, 1);
  EXPECT_EQ(w.LB_sana(Valittu_label()).ForeColor(), kt::Valintaväri);
  // Two rows of three: the second row starts under the first.
  EXPECT_EQ(w.Im_kuva(3).Left(), w.Im_kuva(0).Left());
  EXPECT_GT(w.Im_kuva(3).Top(), w.Im_kuva(0).Top());
  EXPECT_EQ(kt::Valittu_kuva, 0);
  // Right after loading, the sentence bar belongs to item 0, not to the selected word, which may
  // be a different one because of the shuffle.
  EXPECT_EQ(w.LK_koti_lause.Caption(), MODULE1::Sanasto[std::size_t(kt::Kuvasanat[0].Sana)].Suomilause);
  EXPECT_FALSE(w.LK_Vieras_lause.Caption().contains(u'*'));
  int unload = 0;
  w.Form_Unload(unload);
  EXPECT_FALSE(MODULE1::Tehtävä_auki[1]);
}

// The pointer has its own picture and stands over the pictures at the
// target's top right corner, so Enter judges against a picture the pupil
// sees marked.
TEST_F(Kuvasanaikkuna, osoitin_näkyy_kohdekuvan_kulmassa_kuvien_päällä) {
  FKT& w = Avaa(6);
  EXPECT_FALSE(w.kuvaosoitin.Picture().isNull());
  EXPECT_GT(w.kuvaosoitin.Width(), 0);
  EXPECT_TRUE(w.kuvaosoitin.Visible());
  EXPECT_EQ(kt::Valittu_kuva, 0);
  EXPECT_EQ(w.kuvaosoitin.Left(), w.Im_kuva(0).Left() + w.Im_kuva(0).Width() - 50);
  EXPECT_EQ(w.kuvaosoitin.Top(), w.Im_kuva(0).Top());
  // Qt keeps sibling widgets in stacking order in the children list, so a higher index means the
  // widget is drawn on top.
  const QObjectList pino = w.kuvaosoitin.widget()->parentWidget()->children();
  const qsizetype osoitin = pino.indexOf(w.kuvaosoitin.widget());
  for (int i = 0; i < 9; ++i) {
    EXPECT_GT(osoitin, pino.indexOf(w.Im_kuva(i).widget())) << i;
    EXPECT_GT(osoitin, pino.indexOf(w.Kuvateksti(i).widget())) << i;
  }
}

TEST_F(Kuvasanaikkuna, enter_oikealla_parilla_siirtää_sanan_kuvatekstiin) {
  FKT& w = Avaa(6);
  const int j = Valittu_label();
  // Pointing at the picture with the selected label's own index makes a right pair, whatever the
  // shuffle gave.
  w.Osoitin_kuvalle(j);
  Enter(w);
  EXPECT_EQ(kt::Ratkaistut, 1);
  EXPECT_EQ(w.LB_sana(j).ForeColor(), kt::Ratkaistun_väri);
  EXPECT_TRUE(w.Ratkaistu(j));
  EXPECT_FALSE(w.Sana_alueella(j));
  EXPECT_NEAR(w.LB_sana(j).Top(), w.Kuvateksti(j).Top(), 1);
  // The share of 1666.67 is added as a whole number, 1667.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 1667);
  // The next word is selected and the pointer stands on an unsolved picture.
  EXPECT_NE(Valittu_label(), j);
  EXPECT_EQ(w.LB_sana(Valittu_label()).ForeColor(), kt::Valintaväri);
  EXPECT_FALSE(w.Ratkaistu(kt::Valittu_kuva));
  EXPECT_TRUE(w.kuvaosoitin.Visible());
}

TEST_F(Kuvasanaikkuna, väärä_pudotus_vähentää_joka_kerta) {
  FKT& w = Avaa(6);
  const int j = Valittu_label();
  const int toinen = Toinen_label(w);
  const double vasen = w.LB_sana(j).Left();
  w.Im_kuva_DragDrop(toinen);
  w.Im_kuva_DragDrop(toinen);
  // Each wrong drop costs 550 and the second one is charged like the first. The score starts at 0
  // and may go below it.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -1100);
  EXPECT_EQ(kt::Ratkaistut, 0);
  // A wrong answer leaves the word in the column and still selected, while the target stays on the
  // picture it was dropped on.
  EXPECT_EQ(w.LB_sana(j).Left(), vasen);
  EXPECT_EQ(Valittu_label(), j);
  EXPECT_EQ(kt::Valittu_kuva, toinen);
}

TEST_F(Kuvasanaikkuna, sijoitetun_sanan_veto_arvioi_valitun_sanan) {
  FKT& w = Avaa(6);
  const int j = Valittu_label();
  w.Osoitin_kuvalle(j);
  Enter(w);
  // The green word dragged onto the picture of the now selected word.
  const int seuraava = Valittu_label();
  w.LB_sana_MouseDown(j, 1);
  // Drag(0) cancels the drag that the mouse press began, so the only drop is the one the test
  // makes itself.
  w.LB_sana(j).Drag(0);
  EXPECT_EQ(Valittu_label(), seuraava);
  // The right pair is the selected word and its picture. The count of 2 proves that the dragged
  // label, already solved, played no part in the judgement.
  w.Im_kuva_DragDrop(seuraava);
  EXPECT_EQ(kt::Ratkaistut, 2);
  EXPECT_TRUE(w.Ratkaistu(seuraava));
}

TEST_F(Kuvasanaikkuna, sanan_napsautus_valitsee_sen_ja_kaksoisnapsautus_arvioi) {
  FKT& w = Avaa(7);
  const int toinen = Toinen_label(w);
  w.LB_sana_MouseDown(toinen, 1);
  w.LB_sana(toinen).Drag(0);
  EXPECT_EQ(Valittu_label(), toinen);
  EXPECT_EQ(w.LB_sana(toinen).ForeColor(), kt::Valintaväri);
  EXPECT_EQ(w.Valittu_kohde, toinen);
  // The picture press sets the target first; the double-click on the word then judges the two
  // against each other.
  w.Im_kuva_MouseDown(toinen);
  EXPECT_EQ(kt::Valittu_kuva, toinen);
  w.LB_sana_DblClick(toinen);
  EXPECT_EQ(kt::Ratkaistut, 1);
}

TEST_F(Kuvasanaikkuna, viimeinen_sana_käynnistää_lopetuksen) {
  FKT& w = Avaa(6);
  for (int k = 0; k < 6; ++k) {
    // Read again on every round, since a right answer moves the selection to another word.
    const int j = Valittu_label();
    w.Kuvateksti_DblClick(j);
  }
  EXPECT_EQ(kt::Ratkaistut, 6);
  // Each answer is rounded before it is added, so a perfect run of six ends at 10002, not 10000.
  EXPECT_FLOAT_EQ(std::round(GLOBAL::Harjoitustila.Pisteet), 6 * 1667);
  EXPECT_FALSE(w.kuvaosoitin.Visible());
  EXPECT_FALSE(w.OL_Apua.Enabled());
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_EQ(MODULE1::Kohdevihjeet, 0);
  // Instructions do nothing while the end timer runs; a double-click no
  // longer judges.
  w.OL_Ohje_MouseUp(1, 0, 1, 1);
  w.Im_kuva_DblClick(0);
  EXPECT_EQ(kt::Ratkaistut, 6);
}

TEST_F(Kuvasanaikkuna, apu_hyppää_ratkaistun_yli_ja_veloittaa_kerran) {
  FKT& w = Avaa(9);
  const int j = Valittu_label();
  w.Osoitin_kuvalle(j);
  Enter(w);
  // The solved item is made the current one, so help has to move on to the next. Only j is solved
  // here, so that is (j + 1) % 9, and item 8 wraps round to 0.
  w.Valittu_kohde = std::int16_t(j);
  const float ennen = GLOBAL::Harjoitustila.Pisteet;
  QString kortti;
  // Arranged before the help call, because the card opens inside that call and has to be closed
  // from there.
  Sulje_kortti_auettua(kortti);
  w.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, ennen - 444);
  EXPECT_EQ(w.Valittu_kohde, j);
  EXPECT_EQ(kortti, kt::Kuvasanat[std::size_t((j + 1) % 9)].Teksti);
  const int seuraava = (j + 1) % 9;
  // The flag of the item actually helped is set to -1, not that of the current item; this is what
  // makes the second help on it free.
  EXPECT_EQ(GLOBAL::Harjoitustila.Apu_käytetty[std::size_t(seuraava)], -1);
  Sulje_kortti_auettua(kortti);
  w.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, ennen - 444);
}

TEST_F(Kuvasanaikkuna, sijoitetun_sanan_kaksoisnapsautus_vaihtaa_kohteen_osoitinta_siirtämättä) {
  FKT& w = Avaa(6);
  const int j = Valittu_label();
  w.Osoitin_kuvalle(j);
  Enter(w);
  const double osoitin = w.kuvaosoitin.Left();
  w.LB_sana_DblClick(j);
  // The target changes although the pointer picture stays put, so the marked picture and the one
  // Enter would judge can differ.
  EXPECT_EQ(kt::Valittu_kuva, j);
  EXPECT_EQ(w.Valittu_kohde, j);
  EXPECT_EQ(w.kuvaosoitin.Left(), osoitin);
  // Enter on the solved target judges nothing.
  const float pisteet = GLOBAL::Harjoitustila.Pisteet;
  Enter(w);
  EXPECT_EQ(kt::Ratkaistut, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, pisteet);
}

TEST_F(Kuvasanaikkuna, vihjeet_kohteen_tilan_mukaan) {
  // The table is given 250 entries so that the hint numbers 102 to 104 are valid indexes, and each
  // gets a text that can be told apart.
  VIESTIT::Viestit.assign(250, {});
  VIESTIT::Viestit[102].Teksti = QStringLiteral("kuva");
  VIESTIT::Viestit[103].Teksti = QStringLiteral("sana");
  VIESTIT::Viestit[104].Teksti = QStringLiteral("paikallaan");
  FKT& w = Avaa(6);
  const int j = Valittu_label();
  w.Kohteen_vihje(w.Im_kuva(j), j, false, 1, 1);
  EXPECT_EQ(w.Im_kuva(j).ToolTipText(), QStringLiteral("kuva"));
  w.Kohteen_vihje(w.LB_sana(j), j, true, 1, 1);
  EXPECT_EQ(w.LB_sana(j).ToolTipText(), QStringLiteral("sana"));
  w.Osoitin_kuvalle(j);
  Enter(w);
  // The same call as before the answer now gives the placed hint, since it depends on where the
  // word lies and not on the flag passed.
  w.Kohteen_vihje(w.LB_sana(j), j, true, 1, 1);
  EXPECT_EQ(w.LB_sana(j).ToolTipText(), QStringLiteral("paikallaan"));
}

}  // namespace

namespace {

// Without a sound output the speech button is off from the start.
TEST_F(Kuvasanaikkuna, ilman_äänilaitetta_lausunta_ei_käy) {
  // Set before the window opens, because Form_Load reads it when deciding on the button. It is a
  // global value, so it is put back to 0 afterwards for the tests that follow.
  mSounds::Ei_toistolaitetta = -1;
  FKT& w = Avaa(6);
  EXPECT_FALSE(w.OL_Lausu.Enabled());
  mSounds::Ei_toistolaitetta = 0;
}

}  // namespace
