/*
 * Tests the big picture window of exercise type 18, from its load to the result in the main menu.
 * The tests open the window through Avaa or through the menu, and play the pupil by calling the
 * handlers in the order of a drag: press, Drag(0), then DragDrop on the target. The score lives in
 * the shared GLOBAL::Harjoitustila, so expected values add up over the steps of one test. Eight
 * items share 10000 points: a right match gives 1250, and a wrong one costs 412 under the settings
 * of this fixture.
 */
#include "vocabulary/bigpicture/FIK.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/testsupport/modalwindows.h"

#include <set>

using namespace Qt::StringLiterals;

namespace {

class Isokuvaikkuna : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    Oletusvähennykset();
    Harjoitussanat(12, 12);
  }
  static FIK& Avaa() {
    GLOBAL::Aloita_harjoitustila(18);
    auto& w = platform::forms::Load<FIK>();
    w.Show();
    return w;
  }
  // A caption dragged from its word and dropped on picture j.
  static void Teksti_kuvalle(FIK& w, int i, int j) {
    w.Kuvateksti_MouseDown(i);
    w.Kuvateksti(i).Drag(0);
    w.Im_kuva(j).DragDrop(w.Kuvateksti(i), 1, 1);
  }
  // With paikalle the picture lands on the background Sanatausta(j) instead of the caption in
  // front of it; both targets stand for item j.
  static void Kuva_tekstille(FIK& w, int i, int j, bool paikalle = false) {
    w.Im_kuva_MouseDown(i);
    w.Im_kuva(i).Drag(0);
    if (paikalle)
      w.Sanatausta(j).DragDrop(w.Im_kuva(i), 1, 1);
    else
      w.Kuvateksti(j).DragDrop(w.Im_kuva(i), 1, 1);
  }
};

TEST_F(Isokuvaikkuna, lataus_ja_asettelu) {
  FIK& w = Avaa();
  EXPECT_TRUE(MODULE1::Tehtävä_auki[18]);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 1250);
  EXPECT_EQ(GLOBAL::Harjoitustila.Tehtävämäärä, 8);
  // Sets drop duplicates, so a size of eight after the loop means that no word and no picture was
  // dealt twice.
  std::set<QString> sanat;
  std::set<int> kuvat, paikat;
  for (int k = 0; k < 8; ++k) {
    const SanaTietue& s = MODULE1::Sanasto[std::size_t(w.Kohteen_sana[std::size_t(k)])];
    sanat.insert(s.Vierassana);
    kuvat.insert(s.Kuvanumero);
    // The tag holds the place given to the item. Together the tags must be 0 to 7, each used once,
    // in whatever order.
    paikat.insert(w.Apupohja2(k).Tag().toInt());
    EXPECT_TRUE(w.Im_kuva(k).Visible()) << k;
    EXPECT_EQ(w.Kuvateksti(k).Caption(), s.Vierassana.trimmed());
    EXPECT_DOUBLE_EQ(w.Kuvateksti(k).Font().Size, w.Kuvateksti(0).Font().Size);
    EXPECT_DOUBLE_EQ(w.Apupohja2(k).Top(), w.Im_kuva(k).Top());
    // Captions stand in item order: items 0 and 1 in the top row.
    EXPECT_DOUBLE_EQ(w.Sanatausta(k).Top(), w.Sanatausta(k - k % 2).Top());
  }
  EXPECT_EQ(sanat.size(), 8u);
  EXPECT_EQ(kuvat.size(), 8u);
  EXPECT_EQ(paikat, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (int i = 0; i < FIK::Ruutuja; ++i) EXPECT_FALSE(w.Kuva(i).Visible()) << i;
  // After the load item 0 is the current one, so the sentence bar has to show its sentences.
  const SanaTietue& ensimmäinen = MODULE1::Sanasto[std::size_t(w.Kohteen_sana[0])];
  EXPECT_EQ(w.LK_koti_lause.Caption(), ensimmäinen.Suomilause.trimmed());
  EXPECT_EQ(w.LK_Vieras_lause.Caption(), u"Jag ser "_s + ensimmäinen.Vierassana.trimmed() + u", min vän."_s);
}

TEST_F(Isokuvaikkuna, ruudut_kohteittain) {
  FIK& w = Avaa();
  struct Tapaus {
    int kohde, paikka;
    std::array<int, 3> ruudut;
  };
  for (const Tapaus& t : {Tapaus{2, 5, {6, 7, 17}}, Tapaus{7, 0, {20, 21, 4}}, Tapaus{0, 3, {0, 1, 11}}}) {
    // The place is set by hand, so the expected tiles do not hang on the places the load gave out.
    w.Apupohja2(t.kohde).setTag(QString::number(t.paikka));
    EXPECT_EQ(w.Kohteen_ruudut(t.kohde), t.ruudut) << t.kohde;
  }
}

TEST_F(Isokuvaikkuna, pudotukset) {
  FIK& w = Avaa();
  // Caption 2 on picture 5: item 5 spoken, caption 2 red, item 2 charged.
  Teksti_kuvalle(w, 2, 5);
  // The score starts at 0 and may go below it.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -412);
  EXPECT_EQ(w.Kuvateksti(2).ForeColor(), FIK::Väärin_merkitty);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Aiheet[1].Virhesanat[1].Sana,
            MODULE1::Sanasto[std::size_t(w.Kohteen_sana[2])].Vierassana.trimmed());
  // Picture 5 on caption 2: the same marks and charge.
  Kuva_tekstille(w, 5, 2);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -824);
  // Caption on caption, picture on picture: nothing.
  w.Kuvateksti_MouseDown(1);
  w.Kuvateksti(1).Drag(0);
  w.Kuvateksti(3).DragDrop(w.Kuvateksti(1), 1, 1);
  // Picture 4 on its own caption is right, so the score becomes -824 + 1250 = 426; the void drops
  // around it must not move it.
  Kuva_tekstille(w, 4, 4);
  EXPECT_FALSE(w.Im_kuva(4).Visible());
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -824 + 1250);
  w.Im_kuva_MouseDown(1);
  w.Im_kuva(1).Drag(0);
  w.Im_kuva(3).DragDrop(w.Im_kuva(1), 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -824 + 1250);
  // A right match hides the pair and uncovers its three tiles; a red
  // caption still earns the full points.
  Teksti_kuvalle(w, 2, 2);
  EXPECT_FALSE(w.Kuvateksti(2).Visible());
  EXPECT_FALSE(w.Sanatausta(2).Visible());
  EXPECT_FALSE(w.Apupohja2(2).Visible());
  for (int ruutu : w.Kohteen_ruudut(2)) EXPECT_TRUE(w.Kuva(ruutu).Visible()) << ruutu;
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -824 + 2500);
  // A picture on its own word slot is right as well.
  Kuva_tekstille(w, 6, 6, true);
  EXPECT_FALSE(w.Im_kuva(6).Visible());
  // Items 4, 2 and 6 were matched; wrong and void drops do not count.
  EXPECT_EQ(w.Paljastetut, 3);
}

TEST_F(Isokuvaikkuna, kahdeksan_oikein_paljastaa_kuvan) {
  FIK& w = Avaa();
  // Caption k goes on picture k, so no charge mixes in: 8 * 1250 = 10000.
  for (int k = 0; k < 8; ++k) Teksti_kuvalle(w, k, k);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 10000);
  for (int i = 0; i < FIK::Ruutuja; ++i) EXPECT_TRUE(w.Kuva(i).Visible()) << i;
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_FALSE(w.OL_Apua.Enabled());
}

TEST_F(Isokuvaikkuna, apu_seuraavasta_avoimesta_kohteesta) {
  FIK& w = Avaa();
  Teksti_kuvalle(w, 0, 0);
  // Item 0 is matched already, so help has to walk on from it to item 1.
  w.Nykyinen_kohde = 0;
  QString kortti;
  Sulje_apukortti(&kortti);
  w.OL_Apua_MouseUp(1, 0, 1, 1);
  EXPECT_EQ(kortti, MODULE1::Sanasto[std::size_t(w.Kohteen_sana[1])].Vierassana.trimmed());
  // The help costs 500, which is 0.4 of the item's 1250.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 1250 - 500);
  // Help looks for an open item in a copy of the index; the current item stays.
  EXPECT_EQ(w.Nykyinen_kohde, 0);
  // Dropped on the help button a caption asks for its own card, once.
  w.Kuvateksti_MouseDown(1);
  w.Kuvateksti(1).Drag(0);
  Sulje_apukortti();
  w.OL_Apua.DragDrop(w.Kuvateksti(1), 1, 1);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 1250 - 500);
}

TEST_F(Isokuvaikkuna, liian_vähän_kuvallisia_sanoja) {
  Harjoitussanat(7, 7);
  // The message comes up during the load, so it must be announced before Avaa.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Valitsemastasi sanastosta ei voida luoda tätä tehtävää."_s);
  FIK& w = Avaa();
  EXPECT_TRUE(w.Tehtävä_puuttuu);
}

TEST_F(Isokuvaikkuna, päävalikosta_tulokseen) {
  Päävalikon_tehtävät::Rekisteröi<FIK>({18});
  ASSERT_TRUE(Päävalikon_tehtävät::On_käytettävissä(18));
  Harjoita_valikosta<FIK>(18, [](FIK& w) {
    Teksti_kuvalle(w, 0, 1);
    // The caption was refused on picture 1 and stays in play, so the same item can still be
    // matched.
    Teksti_kuvalle(w, 0, 0);
    platform::formtesting::typeKey(w.widget(), Qt::Key_Escape);
  });
  EXPECT_EQ(platform::forms::Loaded<FIK>(), nullptr);
  // 1250 - 412 of 10000: 8 %.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[17].Määrä, 1);
  // Tyypit counts from 0, so type 18 is entry 17.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[17].Keskiarvo, 8);
}

}  // namespace
