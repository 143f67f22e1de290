/*
 * Runs skin entries against two small forms that stand in for the reader and the navigation
 * window, and checks what reaches the controls, the motion and geometry tables and the cover image
 * calls. The fixture connects the forms to SkinModule1::Ikkunat, and its Aseta passes one entry
 * through Aseta_pääikkunan_ominaisuus. Picture tests fill frmApu::Kuvat by hand first, with names
 * and pictures, and write no picture files. Flags, tables, store and service points are global, so
 * the fixture resets those it uses, and a test that sets more of them puts them back at its end.
 */
#include "textbook/skin/SkinModule1_paaikkuna.h"

#include "textbook/skin/SkinModule1_mitat.h"
#include "textbook/skin/frmApu.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/testsupport/tempfolder.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/SkinModule2_napit.h"


#include <gtest/gtest.h>

namespace {

class Pääikkunan_lukuikkuna : public platform::Form {
public:
  Pääikkunan_lukuikkuna()
      : Form(QStringLiteral("FrmMain")), Tausta(*this), Pic_Työkalut(*this), Pic_Tab1(platform::asContainer(Tausta)),
        Pic_Muistilappu(platform::asContainer(Tausta)), Pic_Tussin_Väri(platform::asContainer(Tausta)), TX(Tausta),
        Pic_Kansi(platform::asContainer(Tausta)) {
    Tausta.setName(QStringLiteral("Tausta"));
    Pic_Työkalut.setName(QStringLiteral("Pic_Työkalut"));
    Pic_Tab1.setName(QStringLiteral("Pic_Tab1"));
    Pic_Muistilappu.setName(QStringLiteral("Pic_Muistilappu"));
    TX.setName(QStringLiteral("TXOhje"));
    Pic_Kansi.setName(QStringLiteral("Pic_Kansi"));
    // The three members share one name and differ by index, 0 to 2, so a test has to give the
    // index to reach one of them.
    for (int i = 0; i < 3; ++i) Pic_Tussin_Väri.Add(i).setName(QStringLiteral("Pic_Tussin_Väri"));
    // The size is set in whole pixels, 100 by 50, which the picture test expects back as the size
    // of the painted image.
    Pic_Työkalut.Move(3000, 2000, 100 * platform::TwipsPerPixelX(), 50 * platform::TwipsPerPixelY());
  }
  // Tausta has to stay declared before the controls that take it as their container: members are
  // built in the order of declaration, and those constructors use it.
  platform::PictureBox Tausta;
  platform::PictureBox Pic_Työkalut;
  platform::Label Pic_Tab1;
  platform::PictureBox Pic_Muistilappu;
  platform::ControlArray<platform::PictureBox> Pic_Tussin_Väri;
  platform::RichTextControl TX;
  platform::PictureBox Pic_Kansi;
};

// Holds a single control, whose name leads an entry to this form and not to the reader window.
class Pääikkunan_navigointi : public platform::Form {
public:
  Pääikkunan_navigointi() : Form(QStringLiteral("frmNavigointi")), Pic_Tab_Nappi1(*this) {
    Pic_Tab_Nappi1.setName(QStringLiteral("Pic_Tab_Nappi1"));
  }
  platform::Label Pic_Tab_Nappi1;
};

// The forms are members, so they are built anew for each test and a property set in one test does
// not show in the next.
class Pääikkuna : public ::testing::Test {
protected:
  void SetUp() override {
    SkinModule1::Ikkunat.Lukuikkuna = [this]() -> platform::Form* { return &lukuikkuna; };
    SkinModule1::Ikkunat.Navigointi = [this]() -> platform::Form* { return &navigointi; };
    SkinModule1::OlemusLadattu = false;
    SkinModule1::VainNavigointi = false;
    // The tests read exact entry counts and defaults, so both tables have to start without entries
    // from an earlier test.
    Module2::OlemusMitat.clear();
    Module2::Tyhjennä_paneeliliikkeet();
  }
  void TearDown() override {
    // The lambdas hold this fixture's address and must not outlive it, so both service points are
    // emptied here.
    SkinModule1::Ikkunat.Lukuikkuna = nullptr;
    SkinModule1::Ikkunat.Navigointi = nullptr;
    SkinModule1::OlemusLadattu = false;
    SkinModule1::VainNavigointi = false;
    frmApu::Nollaa();
  }
  // The applier writes computed values back into its argument, so it gets a copy of arvo. The
  // window it reports is not kept. An entry counts as part of a skin run unless ajo is false.
  bool Aseta(const QString& nimi, int indeksi, const QString& o, const QString& arvo, bool ajo = true) {
    platform::Form* ikkuna = nullptr;
    QString a = arvo;
    return SkinModule1::Aseta_pääikkunan_ominaisuus(ikkuna, nimi, static_cast<std::int16_t>(indeksi), o, a, ajo);
  }
  Pääikkunan_lukuikkuna lukuikkuna;
  Pääikkunan_navigointi navigointi;
};

TEST_F(Pääikkuna, GeometriaKirjataanPaitsiSäiliöille) {
  // The property name is given with a capital on purpose: it is matched without regard to case.
  // The expression is evaluated before it is both set and recorded.
  EXPECT_TRUE(Aseta(QStringLiteral("Pic_Tab1"), -1, QStringLiteral("Left"), QStringLiteral("120 + 30")));
  EXPECT_DOUBLE_EQ(lukuikkuna.Pic_Tab1.Left(), 150);
  ASSERT_EQ(Module2::OlemusMitat.size(), 1u);
  EXPECT_EQ(Module2::OlemusMitat[0].Vasen, 150);
  // Tausta is one of the five containers left out of the record: it moves to 40, but the table
  // still has its one entry for Pic_Tab1.
  EXPECT_TRUE(Aseta(QStringLiteral("Tausta"), -1, QStringLiteral("left"), QStringLiteral("40")));
  EXPECT_DOUBLE_EQ(lukuikkuna.Tausta.Left(), 40);
  EXPECT_EQ(Module2::OlemusMitat.size(), 1u);
}

TEST_F(Pääikkuna, PudotettavatMerkinnät) {
  // The window's own name and Pic_Muistilappu are dropped before a control is looked up, so the
  // result is false although both exist.
  EXPECT_FALSE(Aseta(QStringLiteral("FrmMain"), -1, QStringLiteral("visible"), QStringLiteral("0")));
  EXPECT_FALSE(Aseta(QStringLiteral("Pic_Muistilappu"), -1, QStringLiteral("visible"), QStringLiteral("0")));
  // From here a skin has already been applied, so an entry of a skin run for the navigation window
  // is dropped and the tag stays empty.
  SkinModule1::OlemusLadattu = true;
  EXPECT_FALSE(Aseta(QStringLiteral("Pic_Tab_Nappi1"), -1, QStringLiteral("tag"), QStringLiteral("a")));
  EXPECT_TRUE(navigointi.Pic_Tab_Nappi1.Tag().isEmpty());
  // The contents page's layout always reaches the navigation window.
  EXPECT_TRUE(Aseta(QStringLiteral("Pic_Tab_Nappi1"), -1, QStringLiteral("tag"), QStringLiteral("b"), false));
  EXPECT_EQ(navigointi.Pic_Tab_Nappi1.Tag(), u"b");
  // This flag turns the rule round: the skin run reaches the navigation window again, and the
  // reader window's entries are dropped instead.
  SkinModule1::VainNavigointi = true;
  EXPECT_TRUE(Aseta(QStringLiteral("Pic_Tab_Nappi1"), -1, QStringLiteral("tag"), QStringLiteral("c")));
  EXPECT_EQ(navigointi.Pic_Tab_Nappi1.Tag(), u"c");
  EXPECT_FALSE(Aseta(QStringLiteral("Pic_Tab1"), -1, QStringLiteral("tag"), QStringLiteral("d")));
  EXPECT_TRUE(lukuikkuna.Pic_Tab1.Tag().isEmpty());
}

TEST_F(Pääikkuna, PaneelinLiikeVainEnsimmäiselleJäsenelle) {
  // Member 2 records nothing, so the name still has no entry and the direction reads -1. Member 0
  // then records it under the shared name.
  Aseta(QStringLiteral("Pic_Tussin_Väri"), 2, QStringLiteral("direction"), QStringLiteral("3"));
  EXPECT_EQ(Module2::Anna_liikesuunta(QStringLiteral("Pic_Tussin_Väri")), -1);
  Aseta(QStringLiteral("Pic_Tussin_Väri"), 0, QStringLiteral("direction"), QStringLiteral("3"));
  EXPECT_EQ(Module2::Anna_liikesuunta(QStringLiteral("Pic_Tussin_Väri")), 3);
  // The expression is stored as text, with its reference unresolved; geometry entries, in
  // contrast, are evaluated at once.
  Aseta(QStringLiteral("Pic_Työkalut"), -1, QStringLiteral("movetop"), QStringLiteral("$(Tausta).height - 40"));
  EXPECT_EQ(Module2::Anna_siirto(QStringLiteral("Pic_Työkalut"), true), u"$(Tausta).height - 40");
}

TEST_F(Pääikkuna, KuvasarjaMaalataanVarastosta) {
  // The one-colour 50 by 25 picture is stretched to the control's 100 by 50 pixels, so the pixel
  // checked in the middle has to be red.
  frmApu::Kuvat.Picture1 = {QStringLiteral("box_a_1280x1024.jpg"), platform::Bitmap(50, 25, Qt::red)};
  frmApu::Kuvat.Picture2.Tag = QStringLiteral("box_b_1280x1024.jpg");
  frmApu::Kuvat.Picture3.Tag = QStringLiteral("box_c_1280x1024.jpg");
  EXPECT_TRUE(Aseta(QStringLiteral("Pic_Työkalut"), -1, QStringLiteral("picture"), QStringLiteral("5")));
  const QImage kuva = lukuikkuna.Pic_Työkalut.Picture();
  EXPECT_EQ(kuva.size(), QSize(100, 50));  // the whole picture at the palette's size
  EXPECT_EQ(kuva.pixelColor(50, 25), QColor(Qt::red));
  // "05" names no set although its number is 5. The picture is cleared, and the entry still counts
  // as accepted.
  EXPECT_TRUE(Aseta(QStringLiteral("Pic_Työkalut"), -1, QStringLiteral("picture"), QStringLiteral("05")));
  EXPECT_TRUE(lukuikkuna.Pic_Työkalut.Picture().isNull());
  // A label takes no picture.
  EXPECT_TRUE(Aseta(QStringLiteral("Pic_Tab1"), -1, QStringLiteral("picture"), QStringLiteral("5")));
}

// "5" on a control other than the tool palette, at 300, 200 of the
// background: the part of the picture from 300 / rW, 200 / rH is painted at
// 300, 200 inside the control, whose own colour stays above and left of it.
TEST_F(Pääikkuna, OsakuvaMaalataanKontrollinPaikalleSenSisällä) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  // The left 80 columns are red and the other 40 blue. Stretched to the control's 60 by 40 pixels
  // the picture is halved, and the border falls at column 40.
  QImage varasto(120, 80, QImage::Format_RGB32);
  varasto.fill(Qt::red);
  for (int y = 0; y < 80; ++y)
    for (int x = 80; x < 120; ++x) varasto.setPixelColor(x, y, Qt::blue);
  frmApu::Kuvat.Picture1 = {QStringLiteral("box_a_1280x1024.jpg"), platform::Bitmap(varasto)};
  frmApu::Kuvat.Picture2.Tag = QStringLiteral("box_b_1280x1024.jpg");
  frmApu::Kuvat.Picture3.Tag = QStringLiteral("box_c_1280x1024.jpg");
  platform::PictureBox& c = lukuikkuna.Pic_Kansi;
  c.setBackColor(0x00FF00);
  // The control lies at pixel 20, 12, so the picture shows only from there on: pixel 25, 20 comes
  // from 50, 40 of the store picture and is red, 45, 20 from 90, 40 and is blue, while 5, 5 and
  // 10, 30 keep the back colour.
  c.Move(20 * tx, 12 * ty, 60 * tx, 40 * ty);  // rW = rH = 0.5
  EXPECT_TRUE(Aseta(QStringLiteral("Pic_Kansi"), -1, QStringLiteral("picture"), QStringLiteral("5")));
  const QImage kuva = c.Picture();
  ASSERT_EQ(kuva.size(), QSize(60, 40));
  EXPECT_EQ(kuva.pixelColor(5, 5), QColor(Qt::green)) << "above and left of the control's place";
  EXPECT_EQ(kuva.pixelColor(25, 20), QColor(Qt::red)) << "from 40, 24 of the picture on";
  EXPECT_EQ(kuva.pixelColor(45, 20), QColor(Qt::blue));
  EXPECT_EQ(kuva.pixelColor(10, 30), QColor(Qt::green));
}

// The background's tab drawn normal after a press is the background as it
// was: the background and its buttons are cut from one stretch of the
// picture.
TEST_F(Pääikkuna, TaustanNappiPalaaTaustansaNäköiseksi) {
  QImage a(1280, 1024, QImage::Format_RGB32);
  // The two colours alternate in a fine pattern, so a button cut from a stretch of another size or
  // shifted by a pixel would differ from the background around it.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) a.setPixel(x, y, (x * 7 + y * 3) % 11 < 4 ? 0x203040 : 0xD0E8FF);
  frmApu::Kuvat.PictureTausta = {QStringLiteral("tausta_a_1280x1024.jpg"), platform::Bitmap(a)};
  frmApu::Kuvat.PictureTausta2 = {QStringLiteral("tausta_b_1280x1024.jpg"), platform::Bitmap(64, 48, Qt::darkBlue)};
  // A "1" entry calls these services, so they get empty functions; this test looks only at the
  // background.
  SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva = [] {};
  SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva = [] {};
  SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi = [] {};
  lukuikkuna.Tausta.setAutoRedraw(true);
  lukuikkuna.Tausta.Move(0, 0, 1024 * platform::TwipsPerPixelX(), 768 * platform::TwipsPerPixelY());
  Aseta(QStringLiteral("Tausta"), -1, QStringLiteral("picture"), QStringLiteral("1"));
  const QImage ennen = lukuikkuna.Tausta.Image();
  ASSERT_EQ(ennen.size(), QSize(1024, 768));
  // The tab's edges fall between pixels on purpose, so the place where the button is drawn depends
  // on rounding.
  lukuikkuna.Pic_Tab1.Move(921, 748, 2304, 633);  // 61.4, 49.9, 153.6 by 42.2 pixels
  SkinModule2::Piirrä_napin_tila(lukuikkuna.Tausta, lukuikkuna.Pic_Tab1, 1);
  SkinModule2::Piirrä_napin_tila(lukuikkuna.Tausta, lukuikkuna.Pic_Tab1, 2);
  // Only the picture after both states is compared; what state 1 draws is not checked by itself.
  EXPECT_EQ(lukuikkuna.Tausta.Image(), ennen);
  SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva = nullptr;
  SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva = nullptr;
  SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi = nullptr;
  // The flag is global and TearDown leaves it alone. Left true, it would keep a later "1" entry
  // from showing the cover.
  SkinModule1::OdotuskuvaNäytetty = false;
}

// Within one skin application the first "1" entry puts the background on
// the cover image; every "1" entry redraws the cover.
TEST_F(Pääikkuna, TaustaPeittääKerranJaPäivittääJokaKerta) {
  frmApu::Kuvat.PictureTausta = {QStringLiteral("tausta_a_1280x1024.jpg"), platform::Bitmap(64, 48, Qt::gray)};
  frmApu::Kuvat.PictureTausta2.Tag = QStringLiteral("tausta_b_1280x1024.jpg");
  int näytetty = 0, päivitetty = 0, nappi = 0;
  SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva = [&] { ++näytetty; };
  SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva = [&] { ++päivitetty; };
  SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi = [&] { ++nappi; };
  // Cleared so that the first entry below finds the cover not yet shown, whatever ran before.
  SkinModule1::OdotuskuvaNäytetty = false;
  lukuikkuna.Tausta.Move(0, 0, 64 * platform::TwipsPerPixelX(), 48 * platform::TwipsPerPixelY());
  Aseta(QStringLiteral("Tausta"), -1, QStringLiteral("picture"), QStringLiteral("1"));
  Aseta(QStringLiteral("Tausta"), -1, QStringLiteral("picture"), QStringLiteral("1"));
  // Two entries give one showing, held back the second time by OdotuskuvaNäytetty, but two redraws
  // of the cover and of the button.
  EXPECT_EQ(näytetty, 1);
  EXPECT_EQ(päivitetty, 2);
  EXPECT_EQ(nappi, 2);
  SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva = nullptr;
  SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva = nullptr;
  SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi = nullptr;
  SkinModule1::OdotuskuvaNäytetty = false;
}

// A text control of the reader window loads the document a "filename"
// entry names from the skin's picture folder.
TEST_F(Pääikkuna, TiedostonimiLataaTekstikenttään) {
  testsupport::TempFolder kansio;
  kansio.write(QStringLiteral("kansi.rtf"), "{\\rtf1\\ansi Tervetuloa\\par}");
  // The path is set directly and stays in force, because a "filename" entry does not pass through
  // Aseta_kuvasarja, which would set it anew from Module1::Olemuspolku.
  SkinModule1::Olemuskuvapolku = kansio.programPath();
  EXPECT_TRUE(Aseta(QStringLiteral("TXOhje"), -1, QStringLiteral("FileName"), QStringLiteral("kansi.rtf")));
  EXPECT_EQ(lukuikkuna.TX.document().Text().trimmed(), u"Tervetuloa");
  SkinModule1::Olemuskuvapolku.clear();
}

TEST_F(Pääikkuna, KumiMerkitseeIndeksinsä) {
  // The index is recorded before the set is loaded and painted, so a store entry with a name and
  // no picture is enough here.
  frmApu::Kuvat.PicKumi.Tag = QStringLiteral("kumi.bmp");
  Aseta(QStringLiteral("Pic_Tussin_Väri"), 2, QStringLiteral("picture"), QStringLiteral("18"));
  EXPECT_EQ(SkinModule1::KuminIndeksi, 2);
}

}  // namespace
