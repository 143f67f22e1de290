// The reader window on a copy of the demo install tree, driven by its
// events: the silent start with the contents page, a hot spot opening its
// section, the tabs, the scroll bar, the exit question and a missing book.
#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijatesti.h"
#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/Regionimitat.h"
#include "textbook/reader/basTiedot_omistaja.h"
#include "textbook/reader/Vieritys.h"
#include "textbook/reader/frmSkaalaus.h"

#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/navigation/Lukijan_toimet.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_ikkunaväri.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/Värit.h"
#include "textbook/services/Module2_lappuvärit.h"
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/frmApu.h"
#include "textbook/startup/Lukijaikkunaan.h"
#include "textbook/startup/basMessage.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/wiring/Tarmelo4_kytkentä.h"
#include "platform/forms/commondialog.h"

#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds_laitteet.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/helpviewer.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

using tarmelo::FrmMain;

class Lukija : public tarmelo4testi::Demotesti {
protected:
  void SetUp() override {
    Demotesti::SetUp();
    platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
    Module1::Lue_asetukset(true);
    Module1::Käyttäjäpolku = asennus.programPath() + QStringLiteral("Users\\");
    Module2::Aseta_kielikoodi();
    Module1::TallennusSallittu = false;
    Module2::LukijaTiedot = Module2::Nollattu_lukijatieto();
    Module2::LukijaTiedot.Olemus = QStringLiteral("Ruotsi");
    Module2::LukijaTiedot.Olemustiedosto = QStringLiteral("bruotsi.azp");
    basMessage::Nollaa();
    basMessage::Automaattikäynnistys = true;
    basMessage::Käynnistysasetukset.Näkyvä = false;
    Lukijan_tila::Nollaa();
    Vieritys::Nollaa();
    Module1::Navigointisivu = 0;  // each test opens the navigation window on its first page
    Regionimitat::Mitat = {};
    Tarmelo4_kytkentä::Kytke();
    // The plain boxes, which the tests script, in place of the skinned ones.
    basOrviMB_IB::Viestiikkuna = nullptr;
  }
  void TearDown() override {
    lukijatesti::Sulje_lukija();
    Demotesti::TearDown();
  }
  FrmMain& Avaa() {
    Lukijaikkunaan::Avaa();
    FrmMain* f = platform::forms::Loaded<FrmMain>();
    EXPECT_NE(f, nullptr);
    return *f;
  }
  // The reader on section 1, then on the section a link of its text names.
  FrmMain& Avaa_linkistä(const QString& linkki) {
    FrmMain& f = Avaa();
    f.TimerStart.fire();
    f.ImageNappi.Click(0);
    f.Nykyinen_TX().LinkClick(0, 1, linkki);
    return f;
  }
  // The reader on section 1 with a note of kind 2 dropped from the palette.
  FrmMain& Avaa_lapun_kanssa() {
    FrmMain& f = Avaa();
    f.TimerStart.fire();
    f.ImageNappi.Click(0);
    Napsauta(f.Pic_Nappi1);
    f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
    f.Pic_Muistilappu.MouseDown(2, 1, 0, 10, 10);
    f.TX_DragDrop(0, f.Pic_Muistilappu(2), 3000, 1500);
    return f;
  }
};

TEST_F(Lukija, HiljainenAloitusLukeeKirjanJaNäyttääSisällyssivun) {
  FrmMain& f = Avaa();
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(Lukijan_tila::Automaattikäynnistys_valmis);
  EXPECT_GT(basTiedot::Pykälät.size(), 5u);
  EXPECT_EQ(f.Caption(), u"Orvi-ohjelmat Verkelo Tarmelo - ruotsi");
  EXPECT_EQ(f.LbL_Otsikko.Caption(), f.Caption());
  // "load = 4" made four hot spots beside the first, one for each chapter.
  EXPECT_EQ(f.ImageNappi.Count(), 5);
  EXPECT_EQ(f.Nappialueet.size(), 5u);
  EXPECT_TRUE(f.TimerStart.Enabled());
  f.TimerStart.fire();
  EXPECT_FALSE(f.TimerStart.Enabled());
  EXPECT_EQ(Module1::Nykyinen_välilehti, 0);
  EXPECT_NE(Module1::Välilehdet[0].Sisällys, 0);
  EXPECT_TRUE(f.PicSisällysluettelo.Visible());
  EXPECT_EQ(f.PicSisällysluettelo.Tag(), u"skaalattu");
  EXPECT_FALSE(f.Pic_Scrolli.Visible());
  EXPECT_FALSE(f.Pic_Nappi1.Enabled());
  EXPECT_FALSE(f.ImageSisällys.Picture().isNull());
  // Hot spots keep their share of the page.
  const double w = f.PicSisällysluettelo.ScaleWidth() / 100;
  EXPECT_NEAR(f.ImageNappi(1).Left(), w * f.Nappialueet[1].Vasen, 1);
}

TEST_F(Lukija, KuumaAlueAvaaPykälänJaVälilehtiNimeääSen) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi_MouseMove(0, 0, 0, 1, 1);
  EXPECT_EQ(f.ImageNappi(0).ToolTipText(), u"Substantiivit");
  f.ImageNappi.Click(0);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1");
  EXPECT_EQ(Module1::Välilehdet[0].Sisällys, 0);
  EXPECT_FALSE(f.PicSisällysluettelo.Visible());
  EXPECT_TRUE(f.Pic_Nappi2.Enabled());
  Module2::LukijaTiedot.Näytä_numerointi = 0;
  f.Pic_Tab_MouseMove(1);
  EXPECT_EQ(f.Pic_Tab1.ToolTipText(), u"1. välilehti  [Substantiivit]");
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  f.Pic_Tab_MouseMove(1);
  EXPECT_EQ(f.Pic_Tab1.ToolTipText(), u"1. välilehti  [1 Substantiivit  § 1]");
  f.Pic_Tab_MouseMove(2);
  EXPECT_EQ(f.Pic_Tab2.ToolTipText(), u"2. välilehti  [sisällysluettelo]");
}

TEST_F(Lukija, VälilehtiVaihtuuVainLoppuunViedylläNapsautuksella) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  // A release outside the label only shows the tab chosen last.
  f.Pic_Tab2.MouseUp(1, 0, -5, 1);
  EXPECT_EQ(Module1::Nykyinen_välilehti, 0);
  EXPECT_TRUE(f.Aktiivinen_välilehtinappi.isEmpty());
  Napsauta(f.Pic_Tab2);
  EXPECT_EQ(Module1::Nykyinen_välilehti, 1);
  EXPECT_EQ(f.Aktiivinen_välilehtinappi, u"Pic_Tab2");
  EXPECT_EQ(f.Napin_tilat[QStringLiteral("Pic_Tab2")], 1);
  EXPECT_EQ(f.Napin_tilat[QStringLiteral("Pic_Tab1")], 2);
  EXPECT_FALSE(f.Pic_Scrolli.Visible());
  EXPECT_TRUE(f.PicSisällysluettelo.Visible());
  Napsauta(f.Pic_Tab1);
  EXPECT_EQ(Module1::Nykyinen_välilehti, 0);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1");
  EXPECT_TRUE(f.Pic_Scrolli.Visible());
  EXPECT_TRUE(f.Picture1.Visible());
  // The active tab ignores a click.
  Napsauta(f.Pic_Tab1);
  EXPECT_EQ(f.Aktiivinen_välilehtinappi, u"Pic_Tab1");
}

TEST_F(Lukija, VierityspalkkiJaTekstiSeuraavatToisiaan) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  platform::RichTextControl& tx = f.Nykyinen_TX();
  tx.setScrollPosition(150);
  f.TX_VScroll(0);
  EXPECT_DOUBLE_EQ(tx.Top(), Vieritys::Tekstin_ylä(tx.ScrollPosition()));
  std::int32_t a = 0;
  f.Siirrä_TX(a);
  EXPECT_EQ(a, 0);
  EXPECT_DOUBLE_EQ(tx.Top(), 200);
  EXPECT_DOUBLE_EQ(f.Picture1.Width(), tx.Width() * 1.5);
  EXPECT_DOUBLE_EQ(f.Picture1.Left(), 0);
  // On the contents page the arrows do not move the text.
  Napsauta(f.Pic_Tab2);
  const double ennen = f.TX(1).ScrollPosition();
  Napsauta(f.Pic_Scrolli_alas);
  EXPECT_EQ(f.TX(1).ScrollPosition(), ennen);
  EXPECT_EQ(f.Napin_tilat[QStringLiteral("Pic_Scrolli_alas")], 2);
}

TEST_F(Lukija, LopetusKysyyJaTallentaaTiedot) {
  basMessage::Automaattikäynnistys = false;
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.WindowState(), 2);
  testsupport::boxes().expect(platform::msgbox::No, QStringLiteral("Haluatko varmasti lopettaa"));
  Napsauta(f.Pic_Poistu);
  EXPECT_NE(platform::forms::Loaded<FrmMain>(), nullptr);
  testsupport::boxes().expect(platform::msgbox::Yes, QStringLiteral("Haluatko varmasti lopettaa"));
  EXPECT_THROW(Napsauta(f.Pic_Poistu), platform::ProgramEnded);
}

TEST_F(Lukija, TyökirjanKäynnistämänäPoistuminenVainPiilottaa) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  EXPECT_TRUE(f.Visible());
  Napsauta(f.Pic_Poistu);
  EXPECT_FALSE(f.Visible());
  EXPECT_NE(platform::forms::Loaded<FrmMain>(), nullptr);
}

// A close from the desktop (title-bar X, Alt+F4) takes the exit button's way.
TEST_F(Lukija, TyöpöydänSulkeminenKysyyLopetusta) {
  basMessage::Automaattikäynnistys = false;
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  testsupport::boxes().expect(platform::msgbox::No, QStringLiteral("Haluatko varmasti lopettaa"));
  f.widget()->close();
  EXPECT_EQ(platform::forms::Loaded<FrmMain>(), &f);
  EXPECT_TRUE(f.Visible());
  testsupport::boxes().expect(platform::msgbox::Yes, QStringLiteral("Haluatko varmasti lopettaa"));
  EXPECT_THROW(f.widget()->close(), platform::ProgramEnded);
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, QStringLiteral("Lopetus"));
}

TEST_F(Lukija, TyökirjanKäynnistämänäTyöpöydänSulkeminenVainPiilottaa) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  f.widget()->close();
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(platform::forms::Loaded<FrmMain>(), &f);
}

// The outline of a size change and the screen picture behind it, closed
// from the desktop, end the change as the release does: the reader comes back.
TEST_F(Lukija, KokomuutoksenApuikkunanSulkeminenPalauttaaLukijan) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  for (const char* suljettava : {"frmSkaalaus", "Form1"}) {
    FrmMain& f = Avaa();
    f.setWindowState(0);
    f.Pic_KokoNuoli_MouseDown(1, 0, 10, 10);
    ASSERT_FALSE(f.Visible()) << suljettava;
    platform::Form* ikkuna = platform::forms::find(QString::fromLatin1(suljettava));
    ASSERT_NE(ikkuna, nullptr) << suljettava;
    ikkuna->widget()->close();
    EXPECT_TRUE(f.Visible()) << suljettava;
    EXPECT_EQ(platform::forms::Loaded<tarmelo::frmSkaalaus>(), nullptr) << suljettava;
    EXPECT_EQ(platform::forms::Loaded<tarmelo::Form1>(), nullptr) << suljettava;
    EXPECT_FALSE(Lukijan_tila::Koon_muutos_kesken) << suljettava;
    lukijatesti::Sulje_lukija();
    platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
  }
}

TEST_F(Lukija, PuuttuvaSisällysluetteloLopettaaOhjelman) {
  QFile::remove(asennus.file(QStringLiteral("tekstit/index.swe")));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Ohjelmaa ei voida käynnistää!"));
  EXPECT_THROW(Lukijaikkunaan::Avaa(), platform::ProgramEnded);
}

TEST_F(Lukija, PykäläJaKohdelinkitAvaavatJaKirjaavatHistorian) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  platform::RichTextControl& tx = f.Nykyinen_TX();
  // A section link's text is the section's key, whole.
  tx.LinkClick(0, 1, QStringLiteral("1.2"));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1.2");
  tx.LinkClick(0, 2, QStringLiteral("alku"));
  const SivuhistoriaTietue& h = Module1::Sivuhistoriat[0];
  bool kirjattu = false;
  for (int j = h.Avaimet.Alaraja; j <= h.Avaimet.Yläraja(); ++j)
    if (h.Avaimet.Onko(j) && h.Avaimet[j] == u"1.2#alku") kirjattu = true;
  EXPECT_TRUE(kirjattu);
  // A pen in use leaves links alone.
  Lukijan_tila::Työkalutila = 2;
  tx.LinkClick(0, 1, QStringLiteral("2"));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1.2");
}

TEST_F(Lukija, LukunäppäimetKulkevatOmanVierityspalkinKautta) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  platform::RichTextControl& tx = f.Nykyinen_TX();
  struct {
    int näppäin;
    int jää;
  } const tapaukset[] = {{33, 0}, {36, 0}, {35, 0}, {65, 65}};
  for (const auto& t : tapaukset) {
    int koodi = t.näppäin;
    tx.KeyDown(koodi, 0);
    EXPECT_EQ(koodi, t.jää) << t.näppäin;
  }
  int koodi = 36;
  tx.KeyDown(koodi, 0);
  EXPECT_EQ(tx.ScrollPosition(), 0);
}

// The line a pane cuts never meets the frame. Scrolled to its end by the
// End key, a text keeps its page's bottom margin below its last line inside
// the pane. A text that fills the pane shows down to 200 twips above the
// page area's lower edge, the text's own top margin, wherever it is
// scrolled: while it still stands lowered at its start as once scrolled;
// and the pane's view is what shows.
TEST_F(Lukija, ViimeinenRiviEiKoskeKehystä) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  platform::RichTextControl& tx = f.Nykyinen_TX();
  QString pitkä;
  for (int rivi = 1; rivi <= 160; ++rivi) pitkä += QStringLiteral("Rivi %1\n").arg(rivi);
  pitkä += QStringLiteral("Viimeinen rivi");
  const QString tekstit[] = {QString(), pitkä};
  for (const QString& teksti : tekstit) {
    if (!teksti.isEmpty()) {
      tx.document().setText(teksti);
      f.Asettele_vierityspalkki(0);
    }
    ASSERT_GT(tx.document().pageCount() * tx.document().pageLayout().height, 0);
    int koodi = 35;
    tx.KeyDown(koodi, 0);
    const double alareunus = tx.document().pageLayout().bottom;
    const double viimeinen = tx.document().caretRect(tx.document().length()).bottom();
    const double näkyvä = tx.Height() * 100.0 / tx.Zoom();
    EXPECT_GT(tx.ScrollPosition(), 0) << teksti.size();
    EXPECT_LE(viimeinen - tx.ScrollPosition(), näkyvä - alareunus) << teksti.size();
    EXPECT_LE(f.Picture1.Top() + tx.Top() + tx.Height(), f.Picture1.Top() + f.Picture1.Height()) << teksti.size();
  }
  EXPECT_GE(tx.document().pageCount(), 2) << "the long text runs over a page";

  const RegionimitatTietue& r = Regionimitat::Mitat;
  ASSERT_NE(r.y, 0);
  const double alueen_ala = f.Height() * (r.Ylä + r.Korkeus) / r.y;
  const double pikseli = platform::TwipsPerPixelY();
  tx.setScrollPosition(0);
  f.Asettele_vierityspalkki(0);
  const std::int32_t alusta_mitattu = Vieritys::VieritysTila[Module1::Nykyinen_välilehti].Alue;
  for (const int paikka : {0, 100, 199, 200, 1000, 0}) {
    tx.setScrollPosition(paikka);
    ASSERT_EQ(tx.ScrollPosition(), paikka);
    EXPECT_DOUBLE_EQ(tx.Top(), Vieritys::Tekstin_ylä(paikka)) << paikka;
    const double näkyvän_ala = f.Picture1.Top() + std::min(tx.Top() + tx.Height(), f.Picture1.Height());
    EXPECT_NEAR(näkyvän_ala, alueen_ala - 200, pikseli) << paikka;
    EXPECT_LE(tx.Top() + tx.Height(), f.Picture1.Height() + pikseli) << paikka;
  }
  // The bar's range is the same whether the text stood at its lowered start
  // or scrolled when it was measured.
  tx.setScrollPosition(1000);
  f.Asettele_vierityspalkki(0);
  EXPECT_NEAR(Vieritys::VieritysTila[Module1::Nykyinen_välilehti].Alue, alusta_mitattu, pikseli * 100.0 / tx.Zoom());
}

TEST_F(Lukija, NauhuripaneeliAukeaaJaÄäniKytkeytyyPois) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  Module1::Äänilaite = true;
  Napsauta(f.Pic_Nappi8);
  EXPECT_TRUE(f.Pic_Rec.Visible());
  EXPECT_TRUE(Lukijan_tila::Nauhuri_näkyvissä);
  // The switch pressed and released on it turns the sound off.
  Napsauta(f.Pic_Rec_OnOff);
  EXPECT_FALSE(Module1::Äänilaite);
  EXPECT_FALSE(f.Pic_Rec_Rec.Enabled());
  EXPECT_EQ(f.Napin_tilat[QStringLiteral("Pic_Rec_Play")], 3);
  // A release beside the switch changes nothing.
  f.Pic_Rec_OnOff.MouseDown(1, 0, 1, 1);
  f.Pic_Rec_OnOff.MouseUp(1, 0, -10, 1);
  EXPECT_FALSE(Module1::Äänilaite);
  Napsauta(f.Pic_Rec_Exit);
  EXPECT_FALSE(f.Pic_Rec.Visible());
  EXPECT_FALSE(Lukijan_tila::Nauhuri_näkyvissä);
}

// The recorder panel opens at the same place every time, closed by its own
// button or by the toolbar's.
TEST_F(Lukija, NauhuriAukeaaJoukaKertaSamaanPaikkaan) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  const double suljettu = f.Pic_Rec.Top(), suljettu_x = f.Pic_Rec.Left();
  Napsauta(f.Pic_Nappi8);
  const double auki = f.Pic_Rec.Top(), auki_x = f.Pic_Rec.Left();
  ASSERT_NE(auki, suljettu) << "the demo skin slides the panel as it opens";
  for (int kerta = 0; kerta < 5; ++kerta) {
    Napsauta(kerta % 2 ? f.Pic_Nappi8 : f.Pic_Rec_Exit);
    ASSERT_FALSE(f.Pic_Rec.Visible());
    EXPECT_EQ(f.Pic_Rec.Top(), suljettu) << kerta;
    EXPECT_EQ(f.Pic_Rec.Left(), suljettu_x) << kerta;
    Napsauta(f.Pic_Nappi8);
    ASSERT_TRUE(f.Pic_Rec.Visible());
    EXPECT_EQ(f.Pic_Rec.Top(), auki) << kerta;
    EXPECT_EQ(f.Pic_Rec.Left(), auki_x) << kerta;
  }
}

TEST_F(Lukija, NauhoitusAjastinPäättyy302TikinJälkeen) {
  FrmMain& f = Avaa();
  f.TimerREC.setEnabled(true);
  for (int i = 0; i < 301; ++i) f.TimerREC.fire();
  EXPECT_TRUE(f.TimerREC.Enabled());
  // No device records here, so stopping reports it.
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Äänityksen lopettaminen"));
  f.TimerREC.fire();
  EXPECT_FALSE(f.TimerREC.Enabled());
  EXPECT_EQ(f.Ajastinlaskuri, 0);
}

TEST_F(Lukija, KynäVärittääVedonJaVäritysPalaaPykälänMukana) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  platform::RichTextControl& tx = f.Nykyinen_TX();
  const int p = Module1::Anna_pykälän_indeksi(QStringLiteral("1"));
  f.Pic_Tussin_Väri.MouseUp(0, 1, 0, 1, 1);
  EXPECT_EQ(Lukijan_tila::Työkalutila, 2);
  EXPECT_TRUE(f.lblVäritys.Visible());
  const QRectF a = tx.PlaceOf(0), b = tx.PlaceOf(4);
  f.lblVäritys.MouseDown(1, 0, a.center().x(), a.center().y());
  f.lblVäritys.MouseMove(1, 0, b.center().x(), b.center().y());
  f.lblVäritys.MouseUp(1, 0, b.center().x(), b.center().y());
  EXPECT_EQ(Lukijan_tila::Työkalutila, 1);
  EXPECT_FALSE(f.lblVäritys.Visible());
  ASSERT_TRUE(Module2::LukijaTiedot.Merkinnät.Onko(p));
  const auto& väritykset = Module2::LukijaTiedot.Merkinnät[p].Väritykset;
  ASSERT_GE(väritykset.Yläraja(), 1);
  EXPECT_EQ(väritykset[1].Väri, f.Pic_Tussin_Väri(0).BackColor());
  EXPECT_EQ(tx.document().charFormat(väritykset[1].Alku, 1).backColor, f.Pic_Tussin_Väri(0).BackColor());
}

// One flag says whether the navigation window is to be shown: its own close
// keeps it closed over a tab switch, and a window the keys opened stays
// open over a tab switch and a resize through its grip.
TEST_F(Lukija, NavigointiIkkunaPysyySellaisenaKuinSeJätettiin) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  const auto välilehdet_edestakaisin = [&f] {
    Napsauta(f.Pic_Tab2);
    Napsauta(f.Pic_Tab1);
    ASSERT_EQ(Module1::Välilehdet[0].Avain, u"1");
  };
  Napsauta(f.Pic_NaviB_Keski);
  ASSERT_TRUE(n->Visible());
  n->Pic_Tab_Exit.MouseUp(1, 0, 0, 0);
  ASSERT_FALSE(n->Visible());
  välilehdet_edestakaisin();
  EXPECT_FALSE(n->Visible()) << "closed with its own button";

  for (const int kirjain : {'E', 'S'}) {
    if (n->Visible()) Napsauta(f.Pic_NaviB_Keski);
    ASSERT_FALSE(n->Visible());
    int koodi = kirjain;
    f.TX_KeyDown(0, koodi, 2);
    ASSERT_TRUE(n->Visible()) << char(kirjain);
    välilehdet_edestakaisin();
    EXPECT_TRUE(n->Visible()) << char(kirjain) << ", after the tabs";
    Lukijan_toimet::Aloita_skaalaus();
    Lukijan_toimet::Lopeta_skaalaus();
    EXPECT_TRUE(n->Visible()) << char(kirjain) << ", after the grip";
  }
}

// However it is shown (the keys, the middle button), the navigation window
// is the reader's own, so the desktop keeps it above the reader: a click on
// the page no longer sends it behind, where the middle button's first press
// would only hide it unseen.
TEST_F(Lukija, NavigointiIkkunaPysyyLukijanPäällä) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  frmNavigointi& n = platform::forms::Load<frmNavigointi>();
  for (const int kirjain : {'E', 'S'}) {
    n.Hide();
    ASSERT_FALSE(n.Visible());
    int koodi = kirjain;
    f.Form_KeyDown(koodi, 2);
    ASSERT_TRUE(n.Visible()) << char(kirjain);
    EXPECT_EQ(basTiedot::Omistaja(n), &f) << char(kirjain);
  }
}

// Ctrl+E opens the search from anywhere in the reader, the contents page
// too, with the last word selected so that typing replaces it.
TEST_F(Lukija, CtrlEAvaaHaunKaikkialtaVanhaSanaValittuna) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  ASSERT_NE(Module1::Välilehdet[Module1::Nykyinen_välilehti].Sisällys, 0) << "on the contents page";
  frmNavigointi& n = platform::forms::Load<frmNavigointi>();
  n.TB_Etsi.setText(QStringLiteral("kissa"));
  int koodi = 'E';
  f.Form_KeyDown(koodi, 2);
  EXPECT_EQ(koodi, 0) << "taken by the window";
  EXPECT_TRUE(n.Visible());
  EXPECT_EQ(Module1::Navigointisivu, 2);
  EXPECT_EQ(n.TB_Etsi.SelStart(), 0);
  EXPECT_EQ(n.TB_Etsi.SelLength(), 5);
  int muu = 'X';
  f.Form_KeyDown(muu, 2);
  EXPECT_EQ(muu, 'X') << "other keys go on to the control";
}

// Tulosta prints a section only: on the contents page and on the cover
// picture a click on it does nothing, no box and no print dialog.
TEST_F(Lukija, TulostaEiTeeMitäänSisällyssivullaEikäKansikuvassa) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  ASSERT_TRUE(f.PicSisällysluettelo.Visible()) << "the contents page is shown";
  EXPECT_FALSE(f.Pic_Nappi1.Enabled());
  int tulostusikkunoita = 0;
  platform::CommonDialog::setPrinterDialog([&tulostusikkunoita](platform::CommonDialog&) {
    ++tulostusikkunoita;
    return false;
  });
  for (const bool kansikuva : {false, true}) {
    SCOPED_TRACE(kansikuva ? "cover" : "contents page");
    if (kansikuva) f.Näytä_kuva();
    ASSERT_FALSE(f.Näyttää_pykälää());
    platform::formtesting::click(f.Pic_Nappi2.widget());
    EXPECT_TRUE(testsupport::boxes().shown().empty());
    EXPECT_EQ(tulostusikkunoita, 0);
    EXPECT_FALSE(f.Näyttää_pykälää());
  }
  platform::CommonDialog::setPrinterDialog(nullptr);
}

// The workbook switches the recorder's buttons, its sound switch among
// them: on, all four drawn in look 1 and usable; off, in look 3 and not.
TEST_F(Lukija, TyökirjanÄänimuutosKoskeeNauhurinKaikkiaNeljääNappia) {
  struct Mikrofonin_kanssa : mSounds::Äänilaitteet {
    int Toistolaitteita() const override { return 1; }
    int Äänityslaitteita() const override { return 1; }
  } laitteet;
  mSounds::Aseta_äänipalvelut({.Laitteet = &laitteet});
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  const auto komento = [](const QString& arvo) {
    QByteArray tavut = platform::encipherText(mSendMessage::Komennon_teksti(8, arvo));
    tavut.replace('\0', QByteArray());
    tavut.append('\0');
    basMessage::Suorita_komento(tavut);
  };
  struct {
    const char* arvo;
    int ilme;
    bool käytettävissä;
  } const tapaukset[] = {{"False", 3, false}, {"True", 1, true}};
  for (const auto& t : tapaukset) {
    komento(QString::fromLatin1(t.arvo));
    for (platform::Label* nappi : {&f.Pic_Rec_Play, &f.Pic_Rec_Rec, &f.Pic_Rec_Stop, &f.Pic_Rec_OnOff}) {
      EXPECT_EQ(f.Napin_tilat[nappi->Name()], t.ilme) << t.arvo << " " << qPrintable(nappi->Name());
      EXPECT_EQ(nappi->Enabled(), t.käytettävissä) << t.arvo << " " << qPrintable(nappi->Name());
    }
  }
  mSounds::Aseta_äänipalvelut({});
}

// The pupil's stroke from character a to character b of the section's text.
void Vedä(FrmMain& f, int a, int b) {
  platform::RichTextControl& tx = f.Nykyinen_TX();
  const QRectF alku = tx.PlaceOf(a), loppu = tx.PlaceOf(b);
  f.lblVäritys.MouseDown(1, 0, static_cast<float>(alku.center().x()), static_cast<float>(alku.center().y()));
  f.lblVäritys.MouseMove(1, 0, static_cast<float>(loppu.center().x()), static_cast<float>(loppu.center().y()));
  f.lblVäritys.MouseUp(1, 0, static_cast<float>(loppu.center().x()), static_cast<float>(loppu.center().y()));
}

// Erasing 10..20 over a stored yellow 0..30 leaves yellow 0..10 and 20..30
// and adds nothing; the erased stretch is white on the page.
TEST_F(Lukija, KumiPyyhkiiEikäJätäVäritystä) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  ASSERT_TRUE(SkinModule1::Kumi_asetettu) << "the demo skin has its eraser";
  const int kumi = SkinModule1::KuminIndeksi;
  ASSERT_NE(kumi, 0);
  const int p = Module1::Anna_pykälän_indeksi(QStringLiteral("1"));
  f.Pic_Tussin_Väri.MouseUp(0, 1, 0, 1, 1);
  const std::int32_t keltainen = f.Tussin_väri;
  Vedä(f, 0, 29);
  f.Pic_Tussin_Väri.MouseUp(kumi, 1, 0, 1, 1);
  EXPECT_EQ(f.Tussin_väri, FrmMain::Kumi);
  Vedä(f, 10, 19);
  const auto& väritykset = Module2::LukijaTiedot.Merkinnät[p].Väritykset;
  ASSERT_EQ(väritykset.Yläraja(), 2);
  EXPECT_EQ(väritykset[1], (VäritysTietue{0, 10, keltainen}));
  EXPECT_EQ(väritykset[2], (VäritysTietue{20, 30, keltainen}));
  const platform::RichDocument& d = f.Nykyinen_TX().document();
  EXPECT_EQ(d.charFormat(15, 1).backColor.value_or(0xFFFFFF), 0xFFFFFF);
  EXPECT_EQ(d.charFormat(5, 1).backColor, keltainen);
  // Erasing where nothing is stored changes nothing.
  Vedä(f, 12, 16);
  EXPECT_EQ(väritykset.Yläraja(), 2);
}

// A section with no notes keeps the pane's own colours when its marks are
// put on; with a note the pane is whitened where nothing is coloured.
TEST_F(Lukija, MuistilapuitonPykäläEiValkaiseTekstiä) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  platform::RichDocument& d = f.Nykyinen_TX().document();
  platform::CharFormat punainen;
  punainen.backColor = 0x0000FF;
  d.formatText(0, 5, punainen);
  f.Väritä_teksti(true);
  EXPECT_EQ(d.charFormat(2, 1).backColor, 0x0000FF) << "no notes";
  Napsauta(f.Pic_Nappi1);
  f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
  f.Pic_Muistilappu.MouseDown(2, 1, 0, 10, 10);
  f.TX_DragDrop(0, f.Pic_Muistilappu(2), 3000, 1500);
  f.TXMuistilappu.LostFocus(1);
  d.formatText(0, 5, punainen);
  f.Päivitä_merkinnät();
  EXPECT_EQ(d.charFormat(2, 1).backColor.value_or(0xFFFFFF), 0xFFFFFF) << "a note";
}

// The palette clamped at the window's right and bottom edges follows the
// pointer back as soon as it moves left and up.
TEST_F(Lukija, TyökalupalettiLiikkuuKulmastaTakaisin) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  Napsauta(f.Pic_Nappi1);
  platform::PictureBox& p = f.Pic_Työkalut;
  ASSERT_TRUE(p.Visible());
  f.Pic_Työkalut_MouseDown(1, 0, 100, 100);
  f.Pic_Työkalut_MouseMove(1, 0, 100 + static_cast<float>(f.Width()), 100 + static_cast<float>(f.Height()));
  EXPECT_DOUBLE_EQ(p.Left(), f.Width() - p.Width());
  EXPECT_DOUBLE_EQ(p.Top(), f.Height() - p.Height());
  f.Pic_Työkalut_MouseMove(1, 0, -300, -200);
  EXPECT_DOUBLE_EQ(p.Left(), f.Width() - p.Width() - 300);
  EXPECT_DOUBLE_EQ(p.Top(), f.Height() - p.Height() - 200);
  f.Pic_Työkalut_MouseUp(1, 0, 0, 0);
}

// A release beside the maximise button draws it up again.
// A resize and a maximise by the desktop reach the fit of the window's own
// corner and maximise button: the ratio kept and every skinned part placed
// for the new size.
TEST_F(Lukija, TyöpöydänKokomuutosJaSuurennusSovitetaanKuinOmat) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  platform::DoEvents();
  const QSize alku = f.Pikselikoko();
  ASSERT_TRUE(f.Visible());
  const auto paikat = [&f] {
    return std::vector<double>{f.Pic_Poistu.Left(), f.Pic_Maximize.Left(), f.Pic_KokoNuoli.Left(),
                               f.Pic_KokoNuoli.Top(), f.Pic_Scrolli.Left(), f.Tausta.Width(), f.Tausta.Height()};
  };
  const auto oma_sovitus = [&f] {
    Kokomuutos::Kursori = [&f] { return f.widget()->geometry().bottomRight(); };
    f.Pic_KokoNuoli_MouseDown(1, 0, 10, 10);
    f.Pic_KokoNuoli_MouseUp(1, 0, 0, 0);
    Kokomuutos::Kursori = nullptr;
  };
  // Narrower than the window's ratio: the height follows the width.
  f.widget()->resize(alku.width() * 4 / 5, alku.height() * 3 / 5);
  platform::DoEvents();
  platform::DoEvents();
  EXPECT_EQ(f.WindowState(), 0);
  EXPECT_EQ(f.Pikselikoko().width(), alku.width() * 4 / 5);
  EXPECT_NEAR(f.Pikselikoko().height(), alku.height() * 4 / 5, 1) << "the ratio the window had";
  const std::vector<double> työpöydän = paikat();
  EXPECT_LE(f.Pic_KokoNuoli.Left() + f.Pic_KokoNuoli.Width(), f.ScaleWidth() + 1) << "the corner within reach";
  oma_sovitus();
  EXPECT_EQ(paikat(), työpöydän) << "the desktop's size laid out as the corner lays it out";

  f.widget()->showMaximized();
  platform::DoEvents();
  platform::DoEvents();  // the fit waits until the desktop's event has ended
  EXPECT_EQ(f.WindowState(), 2);
  EXPECT_EQ(f.Pic_Maximize.ToolTipText(), basRES::Hae_teksti(1062));
  const std::vector<double> suurennettu = paikat();
  EXPECT_NE(suurennettu, työpöydän);
  // The window's own maximise button, twice: restore, then maximise again.
  for (int kerta = 0; kerta < 2; ++kerta) Napsauta(f.Pic_Maximize);
  platform::DoEvents();
  EXPECT_EQ(f.WindowState(), 2);
  EXPECT_EQ(paikat(), suurennettu) << "the desktop's maximise laid out as the button lays it out";
}

// Minimised by its own button and given back by the desktop, the reader is
// in the state it had before: a drag of its corner then leaves it shown at
// the new size, and a resize by the desktop is laid out again.
TEST_F(Lukija, PienennyksenJälkeenKulmaJaTyöpöytäMuuttavatKokoa) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  basMessage::Automaattikäynnistys = false;  // the own minimise, not the workbook's hide
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  platform::DoEvents();
  Napsauta(f.Pic_Maximize);  // from the start's maximised look to a normal window
  platform::DoEvents();
  ASSERT_EQ(f.WindowState(), 0);
  const QSize alku = f.Pikselikoko();
  const auto palauta_työpöydältä = [&f] {
    f.widget()->setWindowState(f.widget()->windowState() & ~Qt::WindowMinimized);
    platform::DoEvents();
  };
  Napsauta(f.Pic_Minimize);
  ASSERT_EQ(f.WindowState(), 1);
  ASSERT_TRUE(f.widget()->isMinimized());
  palauta_työpöydältä();
  EXPECT_EQ(f.WindowState(), 0) << "the state from before the minimise";
  // The corner dragged up and left by a fifth of the window.
  Kokomuutos::Kursori = [&f, alku] { return f.widget()->geometry().topLeft() + QPoint(alku.width() * 4 / 5, 0); };
  f.Pic_KokoNuoli_MouseDown(1, 0, 10, 10);
  f.Pic_KokoNuoli_MouseMove(1, 0, 10 - platform::twipsFromPixelsX(alku.width() / 5), 10);
  f.Pic_KokoNuoli_MouseUp(1, 0, 0, 0);
  Kokomuutos::Kursori = nullptr;
  platform::DoEvents();
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(f.widget()->isMinimized());
  EXPECT_EQ(f.Pikselikoko().width(), alku.width() * 4 / 5);
  // Once more minimised and given back, a desktop resize is fitted as the
  // corner fits it.
  Napsauta(f.Pic_Minimize);
  palauta_työpöydältä();
  f.widget()->resize(alku.width() * 9 / 10, alku.height() / 2);
  platform::DoEvents();
  platform::DoEvents();
  EXPECT_EQ(f.Pikselikoko().width(), alku.width() * 9 / 10);
  EXPECT_NEAR(f.Pikselikoko().height(), alku.height() * 9 / 10, 1) << "the ratio the window had";
  EXPECT_FALSE(f.widget()->isMinimized());
}

// A desktop that keeps a size of its own against the fit (a tile under its
// title; X11 answers the refused resize with the size it gave) has the
// window laid out for that size, the corner and the bottom bar within it;
// its full screen is laid out as its maximise.
TEST_F(Lukija, TyöpöydänPitämäKokoAsetellaanSellaisenaan) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  platform::DoEvents();
  const QSize alku = f.Pikselikoko();
  const QSize laatta(alku.width(), alku.height() - 25);
  f.widget()->resize(laatta);
  platform::DoEvents();
  platform::DoEvents();
  ASSERT_NE(f.Pikselikoko(), laatta) << "the fit asks the ratio the window had";
  f.widget()->resize(laatta);  // the desktop's answer: its tile again
  platform::DoEvents();
  platform::DoEvents();
  EXPECT_EQ(f.Pikselikoko(), laatta);
  EXPECT_LE(f.Pic_KokoNuoli.Top() + f.Pic_KokoNuoli.Height(), f.ScaleHeight() + 1) << "the corner within the window";
  EXPECT_LE(f.Pic_Poistu.Left() + f.Pic_Poistu.Width(), f.ScaleWidth() + 1) << "the close button within the window";

  f.widget()->showFullScreen();
  platform::DoEvents();
  platform::DoEvents();
  EXPECT_EQ(f.WindowState(), 2);
  EXPECT_EQ(f.Pic_Maximize.ToolTipText(), basRES::Hae_teksti(1062));
  EXPECT_LE(f.Pic_Poistu.Left() + f.Pic_Poistu.Width(), f.ScaleWidth() + 1);
  EXPECT_LE(f.Pic_KokoNuoli.Top() + f.Pic_KokoNuoli.Height(), f.ScaleHeight() + 1);
}

// A pane's zoom, the whole percent of its width on the page's plus 5, stops
// where the text column (the page less its right margin) still fits the
// pane: in a narrowed window the ends of the longest lines stay in view.
TEST_F(Lukija, KavennetunIkkunanRivitEivätJatkuKehyksenYli) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  ASSERT_TRUE(f.Näyttää_pykälää());
  platform::DoEvents();
  const QSize alku = f.Pikselikoko();
  for (const int osuus : {100, 80, 60}) {
    f.widget()->resize(alku.width() * osuus / 100, alku.height() * osuus / 100);
    platform::DoEvents();
    platform::DoEvents();
    for (int i = 0; i < f.TX.Count(); ++i) {
      const platform::RichTextControl& tx = f.TX(i);
      const platform::PageLayout sivu = tx.document().pageLayout();
      EXPECT_LE((sivu.width - sivu.right) * tx.Zoom() / 100.0, tx.Width()) << osuus << " " << i;
      EXPECT_GE(tx.Zoom() + 5, Vieritys::Zoomi(tx.Width(), sivu.width)) << osuus << " " << i;
    }
  }
}

// The maximise button lays the page out again with the page container over
// the whole page area: no band of the window shows below the text.
TEST_F(Lukija, SuurennusEiJätäKaistaleSivunAlle) {
  basMessage::Käynnistysasetukset.Näkyvä = true;
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  ASSERT_TRUE(f.Näyttää_pykälää());
  const RegionimitatTietue& r = Regionimitat::Mitat;
  ASSERT_NE(r.y, 0);
  const auto sivu = [&] {
    return std::vector<double>{f.Picture1.Top(), f.Picture1.Height(), f.Height() * r.Korkeus / r.y};
  };
  const std::vector<double> alussa = sivu();
  for (int kerta = 0; kerta < 2; ++kerta) Napsauta(f.Pic_Maximize);
  const std::vector<double> lopussa = sivu();
  EXPECT_EQ(lopussa, alussa);
  EXPECT_DOUBLE_EQ(lopussa[1], lopussa[2]) << "the container as high as the page area";
}

TEST_F(Lukija, SuurennusnappiPalaaYlösVieressäVapautettuna) {
  FrmMain& f = Avaa();
  f.setWindowState(0);
  f.Pic_Maximize.MouseDown(1, 0, 1, 1);
  ASSERT_EQ(f.Napin_tilat[f.Pic_Maximize.Name()], 1);
  f.Pic_Maximize.MouseUp(1, 0, -50, 1);
  EXPECT_EQ(f.Napin_tilat[f.Pic_Maximize.Name()], 2);
  EXPECT_EQ(f.WindowState(), 0);
}

// The pointer over a link names where the link leads: a section link its
// section's title, the end mark the green end-of-section text; a sound link
// gives no hint.
TEST_F(Lukija, LinkinVihjeNimeääKohteensa) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  Module2::LukijaTiedot.Näytä_numerointi = 0;
  platform::RichTextControl& tx = f.Nykyinen_TX();
  int pykäliä = 0, loppumerkkejä = 0;
  for (const platform::FieldInfo& kenttä : tx.document().fields()) {
    int osoitin = 0;
    f.TX_FieldHover(0, kenttä.id, osoitin);
    const QString vihje = f.Työkaluvihje.ToolText(tx);
    if (kenttä.data == u"Loppumerkki") {
      ++loppumerkkejä;
      EXPECT_TRUE(vihje.startsWith(u"Pykälän loppu.\r\n\r\nSaat valikon esille")) << qPrintable(vihje);
      EXPECT_EQ(f.Työkaluvihje.BackColor(), Värit::Väriarvo(QStringLiteral("vihreä1")));
    } else if (kenttä.data.startsWith(u'*')) {
      EXPECT_EQ(osoitin, Module1::Äänilaite ? 2 : 1);
    } else if (kenttä.kind == 1 && !kenttä.data.contains(u'#') && !kenttä.data.contains(u';')) {
      ++pykäliä;
      EXPECT_EQ(vihje, Module1::Anna_pykälän_otsikko(kenttä.data)) << qPrintable(kenttä.data);
      EXPECT_FALSE(vihje.isEmpty()) << qPrintable(kenttä.data);
    }
  }
  EXPECT_GT(pykäliä, 0);
  EXPECT_EQ(loppumerkkejä, 1);
}

// A minimised note's hint is its text as written, in the note's colours.
TEST_F(Lukija, PienennetynLapunVihjeOnSenTekstiLapunVäreissä) {
  FrmMain& f = Avaa_lapun_kanssa();
  ASSERT_TRUE(f.TXMuistilappu.exists(1));
  f.TXMuistilappu(1).document().setText(QStringLiteral("<b>&amp; muista"));
  f.TXMuistilappu(1).setVisible(false);
  f.btnMuistilappu.MouseMove(1, 0, 0, 1, 1);
  EXPECT_EQ(f.Työkaluvihje.ToolText(f.btnMuistilappu(1)), u"<b>&amp; muista");
  EXPECT_TRUE(f.btnMuistilappu(1).ToolTipText().isEmpty());
  EXPECT_EQ(f.Työkaluvihje.BackColor(), Module2::Anna_lapun_taustaväri(2));
  EXPECT_EQ(f.Työkaluvihje.ForeColor(), Module2::Anna_lapun_tekstiväri(2));
  f.TXMuistilappu(1).setVisible(true);
  f.btnMuistilappu.MouseMove(1, 0, 0, 1, 1);
  EXPECT_TRUE(f.Työkaluvihje.ToolText(f.btnMuistilappu(1)).isEmpty());
}

// The buttons' tips are not held back while the navigation window is the
// active one (the desktop shows tips only for active windows unless told).
TEST_F(Lukija, NapinVihjeetNäkyvätMyösNavigointiIkkunanOllessaAktiivinen) {
  FrmMain& f = Avaa();
  ASSERT_NE(f.widget(), nullptr);
  EXPECT_TRUE(f.widget()->testAttribute(Qt::WA_AlwaysShowToolTips));
  EXPECT_EQ(f.Pic_NaviB_Alas.ToolTipText(), u"Seuraava pykälä");
}

// The recorder opened on a machine without sound: play, record and stop are
// drawn greyed from the first opening, and do not answer.
TEST_F(Lukija, NauhuriIlmanÄänilaitettaOnHarmaaJoEnsimmäiselläAvauksella) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  Module1::Äänilaite = false;
  Napsauta(f.Pic_Nappi8);
  ASSERT_TRUE(f.Pic_Rec.Visible());
  const auto väri = [&f](const platform::Control& c) {
    const QImage kuva = f.Pic_Rec.Image();
    return kuva.pixel(platform::pixelsFromTwipsX(c.Left() + c.Width() / 2), platform::pixelsFromTwipsY(c.Top() + c.Height() / 4));
  };
  for (platform::Label* nappi : {&f.Pic_Rec_Play, &f.Pic_Rec_Rec, &f.Pic_Rec_Stop}) {
    EXPECT_FALSE(nappi->Enabled()) << qPrintable(nappi->Name());
    const QRgb näkyvä = väri(*nappi);
    f.Aseta_napin_tila(nappi->Name(), 3, 0, 0);
    EXPECT_EQ(näkyvä, väri(*nappi)) << qPrintable(nappi->Name()) << " is drawn greyed";
    f.Aseta_napin_tila(nappi->Name(), 2, 0, 0);
    EXPECT_NE(näkyvä, väri(*nappi)) << qPrintable(nappi->Name()) << " greyed differs from up";
    f.Aseta_napin_tila(nappi->Name(), 3, 0, 0);
  }
}

// Sound out but nothing to record with: play, record and stop are usable as
// with a microphone, and record says that the recording device does not
// open; the workbook's switch leaves record off.
TEST_F(Lukija, NauhuriIlmanÄänityslaitettaKertooSenÄänitettäessä) {
  struct Vain_toisto : mSounds::Äänilaitteet {
    int Toistolaitteita() const override { return 1; }
    int Äänityslaitteita() const override { return 0; }
  } laitteet;
  mSounds::Aseta_äänipalvelut({.Laitteet = &laitteet});
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  Module1::Äänilaite = true;
  Napsauta(f.Pic_Nappi8);
  const auto käytössä = [&f](const char* milloin) {
    for (platform::Label* nappi : {&f.Pic_Rec_Play, &f.Pic_Rec_Rec, &f.Pic_Rec_Stop}) {
      EXPECT_TRUE(nappi->Enabled()) << milloin << " " << qPrintable(nappi->Name());
      EXPECT_NE(f.Napin_tilat[nappi->Name()], 3) << milloin << " " << qPrintable(nappi->Name());
    }
  };
  käytössä("opened");
  Napsauta(f.Pic_Rec_OnOff);
  EXPECT_FALSE(Module1::Äänilaite);
  Napsauta(f.Pic_Rec_OnOff);
  EXPECT_TRUE(Module1::Äänilaite) << "sound links play";
  käytössä("switched on again");
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("MCI-ajurin avaaminen ei onnistunut."));
  Napsauta(f.Pic_Rec_Rec);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_FALSE(f.Nauhoitus_käynnissä);
  EXPECT_FALSE(f.TimerREC.Enabled());
  EXPECT_TRUE(f.Pic_Rec_Rec.Enabled());
  f.Äänimuutos(true);
  EXPECT_FALSE(f.Pic_Rec_Rec.Enabled());
  EXPECT_EQ(f.Napin_tilat[QStringLiteral("Pic_Rec_Rec")], 3);
  EXPECT_TRUE(f.Pic_Rec_Play.Enabled());
  EXPECT_TRUE(f.Pic_Rec_OnOff.Enabled());
  mSounds::Aseta_äänipalvelut({});
}

// The help button shows the program's help file in the help window; without
// the file it says so, with the path written one way.
TEST_F(Lukija, OhjeNappiNäyttääOhjetiedostonTaiKertooSenPuuttuvan) {
  FrmMain& f = Avaa();
  Napsauta(f.Pic_Nappi5);
  EXPECT_EQ(platform::shownHelpFile(), platform::resolvePath(Lukijan_tila::Ohjetiedosto));
  EXPECT_TRUE(platform::shownHelpFile().endsWith(u"TARMELO.HLP"));
  platform::closeHelpFile();
  ASSERT_TRUE(QFile::remove(asennus.file(QStringLiteral("TARMELO.HLP"))));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Ohje ei ole käytettävissä."));
  Napsauta(f.Pic_Nappi5);
  const QString teksti = testsupport::boxes().shown().back().request.prompt;
  EXPECT_TRUE(teksti.contains(u"/TARMELO.HLP ei löydy.")) << qPrintable(teksti);
  EXPECT_FALSE(teksti.contains(u'\\')) << qPrintable(teksti);
  EXPECT_TRUE(platform::shownHelpFile().isEmpty());
}

// A note is moved by dragging its button: dropped on its own button it
// moves by the pointer's travel, its box 0.7 of the button's size right and
// below; dropped on another note's box it lands where the pointer is, its
// own box beside it.
TEST_F(Lukija, LapunNappiSiirtääLappua) {
  FrmMain& f = Avaa_lapun_kanssa();
  f.Pic_Muistilappu.MouseDown(1, 1, 0, 10, 10);
  f.TX_DragDrop(0, f.Pic_Muistilappu(1), 6000, 4000);
  ASSERT_TRUE(f.btnMuistilappu.exists(2));
  platform::PictureBox& nappi = f.btnMuistilappu(1);
  const platform::RichTextControl& laatikko = f.TXMuistilappu(1);
  const double vasen = nappi.Left(), ylä = nappi.Top();
  f.btnMuistilappu.MouseDown(1, 1, 0, 50, 40);
  f.btnMuistilappu.DragDrop(1, nappi, 150, 100);
  EXPECT_DOUBLE_EQ(nappi.Left(), vasen + 100);
  EXPECT_DOUBLE_EQ(nappi.Top(), ylä + 60);
  EXPECT_DOUBLE_EQ(laatikko.Left(), nappi.Left() + 0.7 * nappi.Width());
  EXPECT_DOUBLE_EQ(laatikko.Top(), nappi.Top() + 0.7 * nappi.Height());
  EXPECT_TRUE(nappi.Visible());
  EXPECT_EQ(Lukijan_tila::Tartuntakohta_x, -1);
  const platform::RichTextControl& toinen = f.TXMuistilappu(2);
  f.btnMuistilappu.MouseDown(1, 1, 0, 50, 40);
  f.TXMuistilappu.DragDrop(2, nappi, 300, 200);
  EXPECT_DOUBLE_EQ(nappi.Left(), toinen.Left() + 250);
  EXPECT_DOUBLE_EQ(nappi.Top(), toinen.Top() + 160);
  EXPECT_DOUBLE_EQ(laatikko.Left(), nappi.Left() + 0.7 * nappi.Width());
  EXPECT_DOUBLE_EQ(laatikko.Top(), nappi.Top() + 0.7 * nappi.Height());
}

// A double click on a note in the note tree scrolls its section to 500
// twips above the note; a section already shown is not opened again.
TEST_F(Lukija, LapunKaksoisnapsautusVierittääLapunYläpuolelle) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  const int p = Module1::Anna_pykälän_indeksi(QStringLiteral("1"));
  ASSERT_GE(p, 1);
  auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  if (!merkinnät.Onko(p)) merkinnät.Mitoita(0, p);
  merkinnät[p].Muistilaput.Mitoita(0, 1);
  MuistilappuTietue& lappu = merkinnät[p].Muistilaput[1];
  lappu.Otsikko = lappu.Teksti = QStringLiteral("Muista");
  lappu.Ylä = 1700;
  lappu.Leveys = lappu.Korkeus = 1000;
  Napsauta(f.Pic_NaviB_Keski);
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  n->Pic_Tab_Nappi4_MouseUp(1, 0, 0, 0);
  ASSERT_GE(n->TV_muistilaput.Count(), 2);
  platform::RichTextControl& tx = f.Nykyinen_TX();
  const auto odotettu = [&tx] { return std::min(1200.0, tx.maxScrollPosition()); };
  const auto tuplaklikkaa_lappua = [n] {
    n->TV_muistilaput.setSelectedItem(&n->TV_muistilaput.node(2));
    n->TV_muistilaput.DblClick();
  };
  // The section shown: only scrolled, the text and its selection kept.
  tx.setScrollPosition(tx.maxScrollPosition());
  tx.document().select(3, 4);
  const int historiassa = n->Historia.Solmuja();
  tuplaklikkaa_lappua();
  EXPECT_DOUBLE_EQ(tx.ScrollPosition(), odotettu());
  EXPECT_EQ(tx.document().selStart(), 3) << "not opened again";
  EXPECT_EQ(tx.document().selLength(), 4);
  EXPECT_EQ(n->Historia.Solmuja(), historiassa);
  // Another section shown: the note's section opens, then scrolls.
  f.Nykyinen_TX().LinkClick(0, 1, QStringLiteral("1.2"));
  ASSERT_NE(Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain, QStringLiteral("1"));
  tuplaklikkaa_lappua();
  EXPECT_EQ(Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain, QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(f.Nykyinen_TX().ScrollPosition(), std::min(1200.0, f.Nykyinen_TX().maxScrollPosition()));
}

// A skin's "load" entry adds members that its later entries name.
TEST_F(Lukija, OlemuksenLisäämäJäsenOnNimetty) {
  FrmMain& f = Avaa();
  f.Luo_jäsen(QStringLiteral("Pic_Muistilappu"), 7);
  f.Luo_jäsen(QStringLiteral("pic_paluu"), 2);
  EXPECT_EQ(SkinModule1::Etsi_kontrolli(f, QStringLiteral("Pic_Muistilappu"), 7), &f.Pic_Muistilappu(7));
  EXPECT_EQ(SkinModule1::Etsi_kontrolli(f, QStringLiteral("Pic_Paluu"), 2), &f.Pic_Paluu(2));
}

// A link to a target on the last page of another section: the target
// stands 700 twips below the pane's top, not on its bottom line.
TEST_F(Lukija, KohdeLinkkiNostaaKohteenYlälaidanAlle) {
  FrmMain& f = Avaa_linkistä(QStringLiteral("1.3#monikon päätteet"));
  platform::RichTextControl& tx = f.Nykyinen_TX();
  platform::RichDocument& d = tx.document();
  ASSERT_EQ(Module1::Välilehdet[0].Avain, u"1.3");
  ASSERT_EQ(d.pageCount(), 2);
  const double kohde = d.caretRect(d.targetPosition(QStringLiteral("monikon päätteet"))).top();
  EXPECT_NEAR(tx.ScrollPosition(), kohde - 700, 1);
  // Within the section, a target link moves the same way.
  tx.setScrollPosition(0);
  tx.LinkClick(0, 2, QStringLiteral("monikon päätteet"));
  EXPECT_NEAR(tx.ScrollPosition(), kohde - 700, 1);
}

// The scroll bar's thumb kept inside its track: a bar of 6000 with a thumb
// of 1500 ends at a top of 4500; a thumb at 4600 comes back to 4500 with the
// text at 4500 / factor, one at -10 comes back to 0 with the text left where
// it is.
TEST_F(Lukija, VierityspainikePysyyKiskossa) {
  FrmMain& f = Avaa_linkistä(QStringLiteral("1.3"));
  platform::RichTextControl& tx = f.Nykyinen_TX();
  ASSERT_GT(tx.maxScrollPosition(), 18000);
  f.Pic_Scrolli.setHeight(6000);
  f.Pic_Scrolli_Palkki.setHeight(1500);
  Vieritys::Vierityskerroin = 0.25f;
  f.Pic_Scrolli_Palkki.setTop(4499);
  f.Laske_vierityksen_tila();
  EXPECT_FALSE(Vieritys::Vieritys_lopussa);
  f.Pic_Scrolli_Palkki.setTop(4500);
  f.Laske_vierityksen_tila();
  EXPECT_TRUE(Vieritys::Vieritys_lopussa);
  f.Pic_Scrolli_Palkki.setTop(4600);
  f.Korjaa_vierityspainike();
  EXPECT_DOUBLE_EQ(f.Pic_Scrolli_Palkki.Top(), 4500);
  EXPECT_DOUBLE_EQ(tx.ScrollPosition(), 18000);
  tx.setScrollPosition(3000);
  f.Pic_Scrolli_Palkki.setTop(-10);
  f.Korjaa_vierityspainike();
  EXPECT_DOUBLE_EQ(f.Pic_Scrolli_Palkki.Top(), 0);
  EXPECT_DOUBLE_EQ(tx.ScrollPosition(), 3000);
}

// The bar's layout computes the thumb anew from the range corrected for the
// zoom and ends by putting the tab's stored state back; the stored thumb
// height is not used.
TEST_F(Lukija, VierityspalkinAsetteluLaskeePainikkeenJaPalauttaaTilan) {
  FrmMain& f = Avaa_linkistä(QStringLiteral("1.3"));
  platform::RichTextControl& tx = f.Nykyinen_TX();
  tx.setZoom(75);
  VieritysTilaTietue& v = Vieritys::VieritysTila[0];
  v = {.Palkin_korkeus = 540, .Palkin_ylä = 700, .Tekstin_paikka = 2800, .Alue = 0};
  f.Pic_Scrolli.setHeight(6000);
  f.Asettele_vierityspalkki(20000);
  // 20000 at 75 % is 19062: a factor of 6000 / 19062 and a thumb that share.
  EXPECT_FLOAT_EQ(Vieritys::Vierityskerroin, static_cast<float>(6000.0 / 19062));
  EXPECT_DOUBLE_EQ(f.Pic_Scrolli_Palkki.Height(), std::nearbyint(6000.0 * 6000 / 19062));
  EXPECT_EQ(v.Alue, 0) << "a given range is not stored";
  EXPECT_DOUBLE_EQ(tx.ScrollPosition(), 2800);
  EXPECT_DOUBLE_EQ(f.Pic_Scrolli_Palkki.Top(), 700);
  f.Palauta_vieritys();
  EXPECT_DOUBLE_EQ(f.Pic_Scrolli_Palkki.Height(), std::nearbyint(6000.0 * 6000 / 19062));
  // Measured, the range is stored for the tab's later layouts.
  f.Asettele_vierityspalkki(0);
  EXPECT_GT(v.Alue, 0);
}

// A section opened in a tab whose text was scrolled starts at the top, the
// thumb with it.
TEST_F(Lukija, AvattuPykäläAlkaaYlhäältäPainikkeineen) {
  FrmMain& f = Avaa_linkistä(QStringLiteral("1.3"));
  platform::RichTextControl& tx = f.Nykyinen_TX();
  tx.setScrollPosition(9000);
  ASSERT_GT(f.Pic_Scrolli_Palkki.Top(), 0);
  tx.LinkClick(0, 1, QStringLiteral("1.1"));
  EXPECT_DOUBLE_EQ(tx.ScrollPosition(), 0);
  EXPECT_DOUBLE_EQ(f.Pic_Scrolli_Palkki.Top(), 0);
}

// The thumb's pieces in the demo skin are drawn with yellow where the
// background shows and without yellow mixed into any other pixel: no
// fringe of half-yellow pixels along the thumb's edge.
TEST_F(Lukija, PainikkeenKuvissaEiKeltaistaReunusta) {
  Avaa_linkistä(QStringLiteral("1.3"));
  frmApuTietue& k = frmApu::Kuvat;
  for (const auto* pala : {&k.PicScroll1[0], &k.PicScroll2[0], &k.PicScroll3[0]}) {
    const QImage kuva = pala->Kuva.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kuva.isNull());
    int keltaisia = 0;
    for (int y = 0; y < kuva.height(); ++y)
      for (int x = 0; x < kuva.width(); ++x) {
        const QColor c = kuva.pixelColor(x, y);
        if (c == QColor(255, 255, 0)) ++keltaisia;
        else EXPECT_LT(std::min(c.red(), c.green()) - c.blue(), 40) << x << "," << y << " " << qPrintable(c.name());
      }
    EXPECT_GT(keltaisia, 0);
  }
}

// The skin reload's buttons are dragged with the right mouse button: by
// the distance from the press point while it is held; the release forgets
// the point, and the left button drags nothing.
TEST_F(Lukija, HaeIniNappiaRaahataanOikeallaNapilla) {
  FrmMain& f = Avaa();
  platform::CommandButton& nappi = f.Btn_HaeIni(1);
  nappi.Move(3000, 2000);
  f.Btn_HaeIni.MouseDown(1, 2, 0, 100, 60);
  f.Btn_HaeIni.MouseMove(1, 2, 0, 150, 100);
  EXPECT_DOUBLE_EQ(nappi.Left(), 3050);
  EXPECT_DOUBLE_EQ(nappi.Top(), 2040);
  f.Btn_HaeIni.MouseUp(1, 2, 0, 150, 100);
  f.Btn_HaeIni.MouseMove(1, 2, 0, 400, 400);
  f.Btn_HaeIni.MouseDown(1, 1, 0, 100, 60);
  f.Btn_HaeIni.MouseMove(1, 1, 0, 400, 400);
  EXPECT_DOUBLE_EQ(nappi.Left(), 3050);
  EXPECT_DOUBLE_EQ(nappi.Top(), 2040);
}

// A skin reload for a resize of the navigation window first sets the
// search box's font to 1, so that the skin can make the box smaller; its
// "autosize" entry then fits the font to the box.
TEST_F(Lukija, NavigoinninSkaalausPienentääHakukentänFontinEnsin) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  Napsauta(f.Pic_NaviB_Keski);
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  struct Fontit : QObject {
    const platform::TextBox* laatikko = nullptr;
    QList<double> koot;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::FontChange) koot.append(laatikko->Font().Size);
      return false;
    }
  } fontit;
  fontit.laatikko = &n->TB_Etsi;
  QWidget* w = n->TB_Etsi.widget();
  w->installEventFilter(&fontit);
  Lukijan_tila::Navigointia_skaalataan = true;
  f.Btn_HaeIni_Click(2);
  Lukijan_tila::Navigointia_skaalataan = false;
  w->removeEventFilter(&fontit);
  EXPECT_TRUE(fontit.koot.contains(1.0)) << fontit.koot.size() << " changes";
  EXPECT_GT(n->TB_Etsi.Font().Size, 1);
}

// While the reader runs the program's windows are white where their boxes,
// trees and lists are filled; the colour found at the start is kept in the
// user's record and given back when the reader closes.
TEST_F(Lukija, IkkunatOvatValkoisiaLukijanAjan) {
  const QPalette ennen = QGuiApplication::palette();
  Module2::Aseta_ikkunaväri(0xC0D0E0);
  FrmMain& f = Avaa();
  Napsauta(f.Pic_NaviB_Keski);
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->TV_sisällys.widget()->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(Module2::Anna_ikkunaväri(), 0xFFFFFF);
  EXPECT_EQ(Module2::LukijaTiedot.Ikkunaväri, 0xC0D0E0);
  lukijatesti::Sulje_lukija();
  EXPECT_EQ(Module2::Anna_ikkunaväri(), 0xC0D0E0);
  QGuiApplication::setPalette(ennen);
}

// The reader's middle button shows the navigation window owned by the
// reader, so that it stays above it. The desktop keeps only a tool or dialog
// window above its owner, and takes the owner when the window is shown: the
// window is a tool window, on the screen with its owner set, where it was.
TEST_F(Lukija, KeskinappiNäyttääNavigointiIkkunanLukijanOmistamana) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  f.ImageNappi.Click(0);
  QWidget* w = platform::forms::Load<frmNavigointi>().widget();
  w->winId();
  f.widget()->winId();
  struct Näyttö : QObject {
    QWindow* omistaja = nullptr;
    QWidget* ikkuna = nullptr;
    int omana = 0, muuten = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (o == ikkuna && e->type() == QEvent::Show)
        ++(ikkuna->windowHandle()->transientParent() == omistaja ? omana : muuten);
      return false;
    }
  } näyttö;
  näyttö.omistaja = f.widget()->windowHandle();
  näyttö.ikkuna = w;
  w->installEventFilter(&näyttö);
  Napsauta(f.Pic_NaviB_Keski);
  w->removeEventFilter(&näyttö);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowHandle()->transientParent(), näyttö.omistaja);
  EXPECT_GE(näyttö.omana, 1) << "shown only before it was owned (" << näyttö.muuten << " times)";
  EXPECT_EQ(w->windowType(), Qt::Tool);
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The navigation window's page stays in front when a section opens: the
// history, rebuilt and shown behind it, does not cover the contents or the
// own collection.
TEST_F(Lukija, NavigointisivuPysyyEdessäPykälänAvautuessa) {
  FrmMain& f = Avaa();
  f.TimerStart.fire();
  Napsauta(f.Pic_NaviB_Keski);
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  // The skin shows the trees' box; a skin read by an earlier test in this
  // process is not applied again.
  n->Pic_TabLoota.setVisible(true);
  auto edessä = [](platform::TreeView& puu) {
    QWidget* w = puu.widget();
    QWidget* päällä = w->parentWidget()->childAt(w->geometry().center());
    return w->isVisible() && päällä && (päällä == w || w->isAncestorOf(päällä));
  };
  // The contents page, a hot spot of the contents picture opening section 1.
  f.ImageNappi.Click(0);
  ASSERT_EQ(n->Historia.Solmuja(), 1);
  EXPECT_TRUE(n->TV_historia.widget()->isVisibleTo(n->widget()));
  EXPECT_TRUE(edessä(n->TV_sisällys));
  // The own collection page, a section link opening section 1.2.
  n->Pic_Tab_Nappi3_MouseUp(1, 0, 0, 0);
  f.Nykyinen_TX().LinkClick(0, 1, QStringLiteral("1.2"));
  ASSERT_EQ(n->Historia.Solmuja(), 2);
  EXPECT_TRUE(edessä(n->TV_omakokoelma));
  // The history page shows the history.
  n->Pic_Tab_Nappi5_MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(edessä(n->TV_historia));
}

}  // namespace
