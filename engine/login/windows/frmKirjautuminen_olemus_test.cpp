// The skin panel: tabs, trees, the preview and its lightening, OK and
// Cancel; and the picture buttons' pictures by state.
#include "engine/login/windows/kirjautumistesti.h"

namespace {

using namespace Qt::StringLiterals;
namespace kuva = Kirjautumiskuva;

using Olemustesti = Kirjautumistesti;

// Finds a node by its shown text, counting from 1, and returns the first match or null. Tests that
// use the result without a check rely on the item being in the test catalogue.
platform::Node* Solmu(frmKirjautuminen& w, int laji, const QString& teksti) {
  platform::TreeView& puu = w.TV_Skinit(laji);
  for (int i = 1; i <= puu.Count(); ++i)
    if (puu.node(i).Text() == teksti) return &puu.node(i);
  return nullptr;
}

// Opening the panel must move the border, choose the first tab and preview the current skin, all
// from one click on the skin button.
TEST_F(Olemustesti, ThePanelOpensInPlaceOfTheLoginPanel) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  ASSERT_TRUE(w.PictureSkini.Visible());
  EXPECT_FALSE(w.PictureTiedot.Visible());
  EXPECT_EQ(w.PictureSkini.Top(), w.PictureTiedot.Top());
  // One unit of slack allows for rounding when the widths are halved.
  EXPECT_NEAR(w.PictureSkini.Left(), w.Width() / 2 - w.PictureSkini.Width() / 2, 1);
  // The border's right end follows the skin panel, which shows that the lines were redrawn around
  // it.
  EXPECT_EQ(w.LineReunaviiva(1).X2(), w.PictureSkini.Left() + w.PictureSkini.Width());
  // The first tab: menu backgrounds, the current one previewed.
  EXPECT_EQ(w.Valittu_olemuslaji, 0);
  EXPECT_TRUE(w.TV_Skinit(0).Visible());
  EXPECT_FALSE(w.TV_Skinit(1).Visible());
  EXPECT_EQ(w.lblSkinit.Caption(), u"Taustakuvat (3 kpl)"_s);
  EXPECT_EQ(w.lblEsikatselu.Caption(), u"Esikatselu:  ruotsi 3"_s);
  EXPECT_FALSE(w.picPreview.Picture().isNull());
  EXPECT_FALSE(w.chkVaalennetut_taustat.Visible());

  Napsauta(w.btnOlemusValinta(1));
  // Two bars are counted although the tree has more nodes, because the groups are left out.
  EXPECT_EQ(w.lblSkinit.Caption(), u"Painikepalkit (2 kpl)"_s);
  EXPECT_EQ(w.lblEsikatselu.Caption(), u"Esikatselu:  harmaa"_s);
  Napsauta(w.btnOlemusValinta(2));
  EXPECT_EQ(w.lblSkinit.Caption(), u"Tehtävien teemat (2 kpl)"_s);
  // Tila 3 and the pupil may choose: the box shows the forced value, 1.
  EXPECT_TRUE(w.chkVaalennetut_taustat.Visible());
  EXPECT_EQ(w.chkVaalennetut_taustat.Value(), 1);
}

TEST_F(Olemustesti, AReleaseOffATabSelectsTheActiveTabAgain) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  Napsauta(w.btnOlemusValinta(2));
  // The handlers are called directly to split the click: the press lands on tab 1 and the release
  // 20 units left of its edge.
  w.btnOlemusValinta(1).MouseDown(1, 0, 10, 10);
  w.btnOlemusValinta(1).MouseUp(1, 0, -20, 10);
  EXPECT_EQ(w.Valittu_olemuslaji, 2);
  EXPECT_TRUE(w.TV_Skinit(2).Visible());
  EXPECT_FALSE(w.TV_Skinit(1).Visible());
}

// Compares a group with an item in the same tree: the group empties the preview and leaves the
// choice alone, the item changes both.
TEST_F(Olemustesti, AGroupNodeSelectsNothing) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  Napsauta(w.btnOlemusValinta(1));
  platform::Node* ryhmä = Solmu(w, 1, u"meri"_s);
  ASSERT_TRUE(ryhmä);
  w.TV_Skinit_NodeClick(1, *ryhmä);
  EXPECT_EQ(w.lblEsikatselu.Caption(), u"Valitse painikepalkki!"_s);
  EXPECT_TRUE(w.picPreview.Picture().isNull());
  // The tab showed the current bar as a click on it: the item alone.
  EXPECT_EQ(mKirjautuminen::Valitut_olemukset.Painikepalkki.Nimi, u"harmaa"_s);

  platform::Node* sininen = Solmu(w, 1, u"sininen"_s);
  ASSERT_TRUE(sininen);
  w.TV_Skinit_NodeClick(1, *sininen);
  // A click sets the item alone and the package at once; the look stays.
  EXPECT_EQ(mKirjautuminen::Valitut_olemukset.Painikepalkki.Nimi, u"sininen"_s);
  // The package's file name joins group and item with an underscore.
  EXPECT_EQ(mMain::Paketit.Painikepalkkipaketti, mAsetukset::Kansiot.Kuvat + u"meri_sininen.ppz"_s);
  // The settings still hold the old bar, since only the panel's OK writes them.
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Painikepalkin_olemus, u"perus - harmaa"_s);
  EXPECT_FALSE(w.picPreview.Picture().isNull());
}

TEST_F(Olemustesti, LongNamesAreCutInTheCaption) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  Napsauta(w.btnOlemusValinta(2));
  platform::Node* luonto = Solmu(w, 2, u"pohjoinen_luonto"_s);
  ASSERT_TRUE(luonto);
  w.TV_Skinit_NodeClick(2, *luonto);
  EXPECT_EQ(w.lblEsikatselu.Caption(), u"Esikatselu:  pohjoinen_luo..."_s);
  // Only the shown text is changed. The node is still found by its key, and the caption takes the
  // new text.
  luonto->setText(u"pohjoinen_luo"_s);  // 13 characters stand whole
  w.TV_Skinit_NodeClick(2, *luonto);
  EXPECT_EQ(w.lblEsikatselu.Caption(), u"Esikatselu:  pohjoinen_luo"_s);
}

TEST_F(Olemustesti, LighteningVeilsEveryOtherPixel) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  Napsauta(w.btnOlemusValinta(2));
  // The box starts ticked on this tab, so it is cleared first to get the picture without the veil
  // for comparison.
  w.chkVaalennetut_taustat.setValue(0);
  const QImage alkuperäinen = w.picPreview.Image();
  ASSERT_FALSE(alkuperäinen.isNull());
  w.chkVaalennetut_taustat.setValue(1);
  const QImage vaalennettu = w.picPreview.Image();
  // The alpha bits are forced on, so that only the colour decides whether the pixel is white.
  EXPECT_EQ(vaalennettu.pixel(1, 0) | 0xFF000000, 0xFFFFFFFF);
  // Pixels where both coordinates are even are left as they were by the mask; the one at (1, 0)
  // beside them turns white.
  EXPECT_EQ(vaalennettu.pixel(0, 0), alkuperäinen.pixel(0, 0));
  EXPECT_EQ(vaalennettu.pixel(2, 2), alkuperäinen.pixel(2, 2));
  // The label switches the box; off puts the picture back.
  w.lblVaalennetut_taustat.Click();
  EXPECT_EQ(w.chkVaalennetut_taustat.Value(), 0);
  EXPECT_EQ(w.picPreview.Image().pixel(1, 0), alkuperäinen.pixel(1, 0));
  // Another tab hides the box but keeps its value.
  w.chkVaalennetut_taustat.setValue(1);
  // The value has to outlive the tab, because OK saves it from any tab.
  Napsauta(w.btnOlemusValinta(0));
  EXPECT_FALSE(w.chkVaalennetut_taustat.Visible());
  EXPECT_EQ(w.chkVaalennetut_taustat.Value(), 1);
}

TEST_F(Olemustesti, CancelPutsTheSkinsBack) {
  frmKirjautuminen& w = Avaa();
  // Copied before the panel opens, since opening it replays a click that can already change the
  // record. The comparison after Cancel therefore covers that change too.
  const OlemusvalintaTietue ennen = mKirjautuminen::Valitut_olemukset;
  Napsauta(w.btnSkini);
  w.TV_Skinit_NodeClick(0, *Solmu(w, 0, u"talvi"_s));
  Napsauta(w.btnOlemusValinta(1));
  w.TV_Skinit_NodeClick(1, *Solmu(w, 1, u"sininen"_s));
  // Makes sure that the clicks did change something; otherwise the check after Cancel would pass
  // without proving anything.
  ASSERT_NE(mKirjautuminen::Valitut_olemukset, ennen);
  Napsauta(w.btnOKP(1));
  EXPECT_EQ(mKirjautuminen::Valitut_olemukset, ennen);
  EXPECT_FALSE(w.PictureSkini.Visible());
  EXPECT_TRUE(w.PictureTiedot.Visible());
  EXPECT_FALSE(w.Olemukset_muutettu);
  // The border's left end is back at the login panel.
  EXPECT_EQ(w.LineReunaviiva(1).X1(), w.PictureTiedot.Left());
  // The password field was not used here, so Cancel gives the keyboard to the name.
  EXPECT_TRUE(w.txtNimi.widget()->hasFocus());
}

TEST_F(Olemustesti, OkPublishesTheChosenLook) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  w.TV_Skinit_NodeClick(0, *Solmu(w, 0, u"talvi"_s));
  Napsauta(w.btnOlemusValinta(1));
  w.TV_Skinit_NodeClick(1, *Solmu(w, 1, u"sininen"_s));
  Napsauta(w.btnOlemusValinta(2));
  w.TV_Skinit_NodeClick(2, *Solmu(w, 2, u"pohjoinen_luonto"_s));
  // The box shows 1 when the theme tab opens, so the zeros expected below can only come from this
  // change being saved.
  w.chkVaalennetut_taustat.setValue(0);
  Napsauta(w.btnOKP(0));
  const auto& k = mKäyttäjäasetukset::Käyttäjäasetukset;
  // The bar's name: group, " - " and the item clicked.
  EXPECT_EQ(k.Olemus.Painikepalkin_olemus, u"meri - sininen"_s);
  EXPECT_EQ(k.Olemus.Teema, u"pohjoinen_luonto"_s);
  EXPECT_EQ(k.Olemus.Valikkotausta, u"talvi"_s);
  EXPECT_EQ(k.Asetukset.Valikkotausta, u"talvi"_s);
  EXPECT_EQ(k.Olemus.Vaalennus, 0);
  EXPECT_EQ(k.Asetukset.Vaalennetut_taustat, 0);
  EXPECT_TRUE(w.Olemukset_muutettu);
  // The package was set by the click on the theme, and OK leaves it in place.
  EXPECT_EQ(mMain::Paketit.Teemapaketti, mAsetukset::Kansiot.Kuvat + u"pohjoinen_luonto.ttz"_s);
}

TEST_F(Olemustesti, TheSkinsChosenReplaceTheDefaultPupilsLook) {
  // With this setting, OK on two empty fields creates and saves a default pupil instead of going
  // in without one.
  mAsetukset::IniAsetukset.Oletustietojentallennus = 1;
  {
    frmKirjautuminen& w = Avaa();
    Napsauta(w.btnOK);  // creates the default pupil
  }
  // The first window is closed down and the pupil's name cleared, so that the second log-in starts
  // like a new one.
  platform::formtesting::reset();
  mYleisetTolp::Oppilaan_nimi.clear();
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  w.TV_Skinit_NodeClick(0, *Solmu(w, 0, u"saaristo"_s));
  Napsauta(w.btnOKP(0));
  Napsauta(w.btnOK);
  // The count includes the log-in that created the default pupil, hence 2.
  EXPECT_EQ(päävalikkoon, 2);
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Valikkotausta, u"saaristo"_s);
  // Saved with the pupil's look.
  const auto olemus = mOppilastiedot::Lue_olemustiedosto(mOppilastiedot::Olemustiedoston_polku());
  ASSERT_TRUE(olemus);
  EXPECT_EQ(olemus->Valikkotausta, u"saaristo"_s);
}

// The stored look is read when the password matches, after the skins were chosen. The test follows
// the choice through that reading, through the log-in and into the saved file.
TEST_F(Olemustesti, SkinsChosenBeforeTheNameStayThePupilsLook) {
  Luo_oppilas(u"Åsa"_s, u"abc"_s);
  frmKirjautuminen& w = Avaa();
  // Chosen with both fields empty, then the pupil types name and password.
  Napsauta(w.btnSkini);
  w.TV_Skinit_NodeClick(0, *Solmu(w, 0, u"saaristo"_s));
  Napsauta(w.btnOlemusValinta(1));
  w.TV_Skinit_NodeClick(1, *Solmu(w, 1, u"sininen"_s));
  Napsauta(w.btnOKP(0));
  Kirjoita(w.txtNimi, u"åsa"_s);
  Kirjoita(w.txtSalasana, u"abc"_s);
  // False means that the password has matched, so the pupil's record has been read by this point.
  ASSERT_FALSE(w.Käyttäjähaku);
  // A reference, so the checks made after OK see the values as they are then.
  const auto& k = mKäyttäjäasetukset::Käyttäjäasetukset;
  EXPECT_EQ(k.Olemus.Valikkotausta, u"saaristo"_s);
  EXPECT_EQ(k.Olemus.Painikepalkin_olemus, u"meri - sininen"_s);
  EXPECT_EQ(mKirjautuminen::Valitut_olemukset.Taustakuva.Nimi, u"saaristo"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
  EXPECT_EQ(k.Olemus.Valikkotausta, u"saaristo"_s);
  EXPECT_EQ(k.Olemus.Painikepalkin_olemus, u"meri - sininen"_s);
  // The file is read back to show that the choice was saved and does not merely remain in memory.
  const auto olemus = mOppilastiedot::Lue_olemustiedosto(mOppilastiedot::Olemustiedoston_polku());
  ASSERT_TRUE(olemus);
  EXPECT_EQ(olemus->Valikkotausta, u"saaristo"_s);
  EXPECT_EQ(olemus->Painikepalkin_olemus, u"meri - sininen"_s);
}

// The first block saves "talvi" for the pupil; the second logs in without opening the skin panel
// and must find it again.
TEST_F(Olemustesti, WithoutAChoiceThePupilKeepsTheStoredLook) {
  Luo_oppilas(u"Åsa"_s, u"abc"_s);
  {
    frmKirjautuminen& w = Avaa();
    Kirjoita(w.txtNimi, u"åsa"_s);
    Kirjoita(w.txtSalasana, u"abc"_s);
    Napsauta(w.btnSkini);
    w.TV_Skinit_NodeClick(0, *Solmu(w, 0, u"talvi"_s));
    Napsauta(w.btnOKP(0));
    Napsauta(w.btnOK);
    ASSERT_EQ(päävalikkoon, 1);
  }
  platform::formtesting::reset();
  // The settings in memory are wiped, so "talvi" can only come back from what was stored for the
  // pupil.
  mKäyttäjäasetukset::Käyttäjäasetukset = {};
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"åsa"_s);
  Kirjoita(w.txtSalasana, u"abc"_s);
  // Checked before OK is pressed: a matching password is enough to bring the stored look in.
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Valikkotausta, u"talvi"_s);
  EXPECT_EQ(mKirjautuminen::Valitut_olemukset.Taustakuva.Nimi, u"talvi"_s);
}

// Runs without the login fixture, so it resets the forms itself at both ends.
TEST(Kuvanapit, PicturesByKeyAndState) {
  platform::formtesting::reset();
  // Each store box gets a picture of its own colour.
  int n = 0;
  // Pictures are compared by content, so each box needs its own colour. The red value is 7 times a
  // running number and must stay within 255, which holds up to number 36 (252), or twelve series
  // of three.
  for (const QString& sarja : kuva::Sarjat)
    for (int i = 0; i < 3; ++i) {
      QImage kuva(4, 4, QImage::Format_RGB32);
      kuva.fill(QColor(7 * n++, 100, 200));
      mKirjautuminen::Kirjautumiskuvan_ruutu(sarja, i).setPicture(kuva);
    }
  platform::Form lomake(u"frmNapit"_s);
  platform::PictureBox nappi(lomake);
  const auto näyttää = [&](const QString& sarja, int i) {
    return nappi.Picture() == mKirjautuminen::Kirjautumiskuvan_ruutu(sarja, i).Picture();
  };
  // The three numbers are the box expected for state 1 (pressed), state 2 (normal) and state 0.
  struct Rivi {
    const char* avain;
    QString sarja;
    int painettu, normaali, muu;
  };
  // "SKINI" shows that the key's case does not matter. "taso2" has its normal picture in box 2,
  // and a tab falls back to box 0 in state 0, so box 2 of a tab is never drawn this way.
  for (const Rivi& r :
       {Rivi{"ok", kuva::OK, 1, 0, 2}, Rivi{"SKINI", kuva::Olemus, 1, 0, 2}, Rivi{"lopeta", kuva::Lopeta, 1, 0, 2},
        Rivi{"taso2", kuva::TasoK, 1, 2, 0}, Rivi{"valinta3", kuva::TabHarjoitusteema, 1, 0, 0}}) {
    nappi.setTag(QString::fromLatin1(r.avain));
    mKirjautuminen::Piirrä_kuvanappi(nappi, 1);
    EXPECT_TRUE(näyttää(r.sarja, r.painettu)) << r.avain;
    mKirjautuminen::Piirrä_kuvanappi(nappi, 2);
    EXPECT_TRUE(näyttää(r.sarja, r.normaali)) << r.avain;
    mKirjautuminen::Piirrä_kuvanappi(nappi, 0);
    EXPECT_TRUE(näyttää(r.sarja, r.muu)) << r.avain;
  }
  // An empty Tag, or one that is no key ("olemus" names no button).
  for (const char* avain : {"", "olemus", "nappi"}) {
    // The button still carries the picture of the last row, so an empty one proves that an unknown
    // key clears it.
    nappi.setTag(QString::fromLatin1(avain));
    mKirjautuminen::Piirrä_kuvanappi(nappi, 2);
    EXPECT_TRUE(nappi.Picture().isNull()) << avain;
  }
  // After the release a store box may still be asked for, but it holds no picture.
  mKirjautuminen::Vapauta_kirjautumiskuvat();
  EXPECT_TRUE(mKirjautuminen::Kirjautumiskuvan_ruutu(kuva::OK, 1).Picture().isNull());
  platform::formtesting::reset();
}

}  // namespace
