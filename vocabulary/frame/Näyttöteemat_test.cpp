/*
 * Exercises the theme window against two picture sets, two button sets and five pictures: its
 * lists, captions and stepping, the settings string that OK writes and the theme that a cancel
 * brings back. The fixture fills the global tables and loads the main menu before a test opens the
 * window through Avaa. Tests that pick a list entry call Skaalaa_esi_näyttö themselves, and the
 * choice is then read from the GLOBAL theme variables.
 */
#include "vocabulary/frame/Näyttöteemat.h"

#include "vocabulary/frame/Kehystesti.h"

using namespace Qt::StringLiterals;

namespace {

class Teematesti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    GLOBAL::Teemakuvamäärä = 5;
    // The default set keeps index 0, so list index 1 picks the added set in both lists.
    GLOBAL::Teemasarjat = {GLOBAL::Oletussarja, {u"Syksy"_s, 1.0, 1}};
    GLOBAL::Painikesarjat = {GLOBAL::Oletussarja, {u"Leveät"_s, 1.5, 7}};
    platform::forms::Load<Päävalikko>();
  }
  Näyttöteemat& Avaa() { return platform::forms::Load<Näyttöteemat>(); }
};

TEST_F(Teematesti, listat_ja_valinnat) {
  auto& w = Avaa();
  EXPECT_EQ(w.Käyttikset.ListCount(), 2);
  EXPECT_EQ(w.Käyttikset.List(1), u"Syksy [1]");
  EXPECT_EQ(w.Käyttikset.ListIndex(), 0);
  EXPECT_EQ(w.Käyttikset_napit.List(1), u"Leveät [7]");
}

// The three list captions stand whole above their lists, which start at
// the same left edge, 2880 twips in.
TEST_F(Teematesti, listojen_otsikot_näkyvät_kokonaan) {
  auto& w = Avaa();
  w.Show();
  for (int i = 0; i < 3; ++i) {
    const auto& l = w.Label1(i);
    SCOPED_TRACE(l.Caption().toStdString());
    EXPECT_DOUBLE_EQ(l.Left(), 2880);
    const QWidget* näkymä = l.widget();
    EXPECT_LE(näkymä->fontMetrics().horizontalAdvance(l.Caption()), näkymä->width());
  }
  EXPECT_DOUBLE_EQ(w.Label1(1).Top(), 1440);
}

TEST_F(Teematesti, ok_kirjoittaa_neljä_merkkiä) {
  const QString ennen = MODULE1::Nykyinen_oppilas.Asetusjono;
  auto& w = Avaa();
  w.Käyttikset.setListIndex(1);
  w.Käyttikset_napit.setListIndex(1);
  w.Skaalaa_esi_näyttö();
  w.Askella_taustaa(1);  // 107 of the default string comes into range
  EXPECT_EQ(MODULE1::Taustakuvan_numero, 5);
  w.Btn_OK_Click();
  const QString jälkeen = MODULE1::Nykyinen_oppilas.Asetusjono;
  ASSERT_EQ(jälkeen.size(), 51);
  // Only positions 43, 48, 49 and 50 may differ; the other characters must come through OK
  // unchanged.
  for (int i = 0; i < 51; ++i)
    if (i != 43 && i != 48 && i != 49 && i != 50) EXPECT_EQ(jälkeen[i], ennen[i]) << i;
  // Numbers are stored as character codes, so button set 7 is QChar(7) and not the digit.
  EXPECT_EQ(jälkeen[43], QChar(7));
  EXPECT_EQ(jälkeen[48], QChar(5));
  EXPECT_EQ(jälkeen[49], QChar(1));
  EXPECT_EQ(GLOBAL::Painikeskaala, 1.5);
}

TEST_F(Teematesti, peruutus_palauttaa_teeman) {
  auto& w = Avaa();
  // With the automatic display on, the choice takes effect before OK, which gives the cancel
  // something to undo.
  w.Automaattinen_näyttö.setValue(1);
  w.Käyttikset_napit.setListIndex(1);
  w.Skaalaa_esi_näyttö();
  EXPECT_EQ(GLOBAL::Painiketeema, 7);
  EXPECT_TRUE(w.Teema_käytetty);
  w.Btn_Peruuta_Click();
  EXPECT_EQ(GLOBAL::Painiketeema, 0);
  EXPECT_EQ(GLOBAL::Painikeskaala, 1.0);
  EXPECT_FALSE(MODULE1::Automaattinen_näyttö_päällä);
}

TEST_F(Teematesti, askel_pysyy_rajoissa) {
  auto& w = Avaa();
  MODULE1::Taustakuvan_numero = 1;
  w.Askella_taustaa(-1);
  EXPECT_EQ(MODULE1::Taustakuvan_numero, 1);
  MODULE1::Taustakuvan_numero = 5;
  w.Askella_taustaa(1);
  EXPECT_EQ(MODULE1::Taustakuvan_numero, 5);
}

// Enter is OK, Esc Peruuta.
TEST_F(Teematesti, enter_hyväksyy_ja_esc_peruu) {
  {
    auto& w = Avaa();
    w.Käyttikset_napit.setListIndex(1);
    w.Skaalaa_esi_näyttö();
    int esc = 27;
    w.Form_KeyDown(esc, 0);
    EXPECT_EQ(GLOBAL::Painiketeema, 0);
  }
  // The block above has ended the first reference, so none to the closed window outlives this
  // call.
  platform::forms::collectUnloaded();
  auto& w = Avaa();
  w.Käyttikset_napit.setListIndex(1);
  w.Skaalaa_esi_näyttö();
  int enter = 13;
  w.Form_KeyDown(enter, 0);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(GLOBAL::Painiketeema, 7) << "the theme stays";
}

}  // namespace
