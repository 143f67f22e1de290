// The level buttons, and Lindro's window with its class buttons.
#include "engine/login/windows/kirjautumistesti.h"

namespace {

using namespace Qt::StringLiterals;
namespace kuva = Kirjautumiskuva;

using Tasotesti = Kirjautumistesti;

// The choice goes from {0, -1, -1, -1} to {0, 0, -1, -1}, then {0, 0, 0, -1}. The third click
// would leave all zeros, so the release puts the default back.
TEST_F(Tasotesti, AtLeastOneLevelStaysChosen) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnTaso(1));
  EXPECT_EQ(w.lblTaso.Caption(), u"Keskitaso ja edistynyt taso valittuna."_s);
  // Picture 1 shows a chosen level, picture 2 one that is not.
  EXPECT_TRUE(Näyttää(w.btnTaso(1), kuva::TasoA, 2));
  Napsauta(w.btnTaso(2));
  EXPECT_EQ(w.lblTaso.Caption(), u"Edistynyt taso valittuna."_s);
  Napsauta(w.btnTaso(3));
  // Turning off the last one brings back all three.
  EXPECT_EQ(w.lblTaso.Caption(), u"Kaikki tasot valittuna."_s);
  // Any of the three levels' chosen pictures passes for each button; the loop does not check that
  // the picture is the button's own.
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(Näyttää(w.btnTaso(i), kuva::TasoA, 1) || Näyttää(w.btnTaso(i), kuva::TasoK, 1) ||
                Näyttää(w.btnTaso(i), kuva::TasoE, 1))
        << i;
  EXPECT_EQ(mKirjautuminen::Valitut_tasot, (mKirjautuminen::Tasovalinta{0, -1, -1, -1}));

  // The restored levels can be toggled again: without level 2, levels 1 and 3 remain.
  Napsauta(w.btnTaso(2));
  EXPECT_EQ(w.lblTaso.Caption(), u"Alkeet ja edistynyt taso valittuna."_s);
}

TEST_F(Tasotesti, AReleaseOffTheButtonOrAnotherButtonChangesNothing) {
  frmKirjautuminen& w = Avaa();
  // Emptied so that the caption found later proves the release wrote it.
  w.lblTaso.setCaption(QString());
  w.btnTaso(1).MouseDown(1, 0, 10, 10);
  EXPECT_EQ(mKirjautuminen::Valitut_tasot[1], 0);
  // Y is -5, above the button's top edge, so the release toggles level 1 back from 0 to -1.
  w.btnTaso(1).MouseUp(1, 0, 10, -5);
  EXPECT_EQ(mKirjautuminen::Valitut_tasot[1], -1);
  EXPECT_EQ(w.lblTaso.Caption(), u"Kaikki tasot valittuna."_s);
  w.lblTaso.setCaption(QString());
  // Button 2 is the right one: its press is ignored, yet its release still rewrites the caption.
  w.btnTaso(3).MouseDown(2, 0, 10, 10);
  w.btnTaso(3).MouseUp(2, 0, 10, 10);
  EXPECT_EQ(mKirjautuminen::Valitut_tasot[3], -1);
  EXPECT_EQ(w.lblTaso.Caption(), u"Kaikki tasot valittuna."_s);
}

// The choice lives outside the window, so a level turned off would carry over to the next window
// if the load did not set the default again.
TEST_F(Tasotesti, TheNextLoadStartsFromTheDefault) {
  Avaa();
  Napsauta(Ikkuna()->btnTaso(1));
  ASSERT_EQ(mKirjautuminen::Valitut_tasot[1], 0);
  platform::formtesting::reset();
  Avaa();
  EXPECT_EQ(mKirjautuminen::Valitut_tasot, (mKirjautuminen::Tasovalinta{0, -1, -1, -1}));
}

class Lindrotesti : public Kirjautumistesti {
 protected:
  // GoogleTest constructs the fixture before the test body runs, so the product is set by the time
  // Avaa opens the window.
  Lindrotesti() { tuote_ = Tuote::Lindro; }
};

TEST_F(Lindrotesti, OwnTextsNoLevelsNoSkinButton) {
  frmKirjautuminen& w = Avaa();
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Käyttäjätietosi"_s);
  EXPECT_EQ(w.lblNimi.Caption(), u"Anna nimesi:"_s);
  EXPECT_EQ(w.lblSalasana.Caption(), u"Anna salasanasi:"_s);
  EXPECT_FALSE(w.btnSkini.Visible());
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.btnTaso(i).Visible());
  EXPECT_FALSE(w.lblTaso.Visible());
  EXPECT_FALSE(w.lblLuokka.Visible());
  // No skin packages are scanned; the trees stay empty.
  EXPECT_EQ(w.TV_Skinit(0).Count(), 0);
  EXPECT_EQ(w.btnOK.Top(), 720);
  // The panel's centre lies at 65 % of the window's width and height; the tolerance of 1 allows
  // for whole-number rounding, as in halving an odd width.
  EXPECT_NEAR(w.PictureTiedot.Left() + w.PictureTiedot.Width() / 2, 0.65 * w.Width(), 1);
  EXPECT_NEAR(w.PictureTiedot.Top() + w.PictureTiedot.Height() / 2, 0.65 * w.Height(), 1);
  // Class 1 at load: no class button is green.
  EXPECT_EQ(mKirjautuminen::Valittu_luokka, 1);
  for (int luokka = 3; luokka <= 6; ++luokka) EXPECT_EQ(w.nLuokka(luokka).ForeColor(), 0xC0C0C0) << luokka;
  Kirjoita(w.txtNimi, u"maija"_s);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Käyttäjätietosi"_s);
}

TEST_F(Lindrotesti, ThePupilsClassIsColouredAndAClickKeepsIt) {
  Luo_oppilas(u"Ville"_s, {});
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"ville"_s);
  // A character is typed first so that emptying the field is a real change, which makes the window
  // check the empty password.
  Kirjoita(w.txtSalasana, u"x"_s);
  w.txtSalasana.setText(QString());  // accepted: the pupil has no password
  // No class stored: class 3.
  EXPECT_EQ(mKirjautuminen::Valittu_luokka, 3);
  EXPECT_EQ(w.nLuokka(3).ForeColor(), 0xC000);
  EXPECT_EQ(w.nLuokka(4).ForeColor(), 0xC0C0C0);
  // Calls the handler that the window attached to the label. It moves the green from class 3 to
  // class 5 and saves, because the name is filled in and the pupil has been accepted.
  w.nLuokka(5).Click();
  EXPECT_EQ(mKirjautuminen::Valittu_luokka, 5);
  EXPECT_EQ(w.nLuokka(5).ForeColor(), 0xC000);
  EXPECT_EQ(w.nLuokka(3).ForeColor(), 0xC0C0C0);
  // The pupil is known, so the class was saved at once.
  const auto tulokset = mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku());
  // Read back from the file, since the class in memory would be 5 even without a save.
  ASSERT_EQ(tulokset.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
  EXPECT_EQ(tulokset.Tulokset.Luokka, 5);
}

// Logging in with empty fields sets Rekisteri to 0; the next load must set it back to 1, or the
// name field would stay disabled.
TEST_F(Lindrotesti, TheRegisterIsOffForOneLoginOnly) {
  {
    // The block ends this reference's scope before the reset, so the second half can only use the
    // newly opened window.
    frmKirjautuminen& w = Avaa();
    Napsauta(w.btnOK);
    EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
  }
  platform::formtesting::reset();
  frmKirjautuminen& w = Avaa();
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
  EXPECT_TRUE(w.txtNimi.Enabled());
}

}  // namespace
