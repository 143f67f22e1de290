/*
 * Feeds skin descriptions and single entries to a small window and checks the resulting control
 * state. Sovella walks a description and applies its entries in order through a reader over the
 * same window, so references see what earlier entries did. The regional setting and the picture
 * folder are shared by the whole program, so the fixture sets or resets them around each test.
 */
#include "textbook/skin/SkinModule1_sovitus.h"

#include "textbook/skin/SkinModule1_kuvaus.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/vbnumbers.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The label, the button array and the text box lie inside Tausta. Members are constructed in
// declaration order, so Tausta must stay declared before them.
class Testi_ikkuna : public platform::Form {
public:
  Testi_ikkuna()
      : Form(QStringLiteral("FrmMain")), Tausta(*this), Pic_Tab1(*this), Otsikko(Tausta), ImageNappi(platform::asContainer(Tausta)),
        Nappi0(ImageNappi.Add(0)), Nappi1(ImageNappi.Add(1)), Ohje(Tausta) {
    Tausta.setName(QStringLiteral("Tausta"));
    Pic_Tab1.setName(QStringLiteral("Pic_Tab1"));
    Otsikko.setName(QStringLiteral("lblOtsikko"));
    Otsikko.setCaption(QStringLiteral("Pykälä"));
    // Both elements carry the same name; the index alone tells them apart, as in
    // "[ImageNappi(1)]".
    Nappi0.setName(QStringLiteral("ImageNappi"));
    Nappi1.setName(QStringLiteral("ImageNappi"));
    Pic_Tab1.Move(300, 200, 1500, 400);
    Ohje.setName(QStringLiteral("TXOhje"));
  }
  platform::PictureBox Tausta;
  platform::PictureBox Pic_Tab1;
  platform::Label Otsikko;
  platform::ControlArray<platform::PictureBox> ImageNappi;
  platform::PictureBox& Nappi0;
  platform::PictureBox& Nappi1;
  platform::RichTextControl Ohje;
};

class Sovitus : public ::testing::Test {
protected:
  // Fixed to Finnish so that the decimal comma does not depend on the machine.
  void SetUp() override { platform::vb::setRegionalLocale(QLocale(QLocale::Finnish, QLocale::Finland)); }
  void TearDown() override {
    platform::vb::setRegionalLocale(QLocale::system());
    SkinModule1::Olemuskuvapolku.clear();
  }
  // Applies a whole description to the window as the generic applier does.
  void Sovella(const QString& kuvaus) {
    const auto lukija = SkinModule1::Ikkunoiden_lukija(&ikkuna, nullptr);
    SkinModule1::Kulje_kuvaus(kuvaus, [&](const SkinModule1::Olemusmerkintä& m) {
      // A copy, because the call writes the computed geometry back into its argument and the entry
      // is const.
      QString arvo = m.Arvo;
      SkinModule1::Aseta_kontrollin_ominaisuus(ikkuna, m.Osio, m.Indeksi, m.Ominaisuus, arvo, lukija);
    });
  }
  Testi_ikkuna ikkuna;
};

TEST_F(Sovitus, GeometriaViittauksillaJaLaskulla) {
  Sovella(QStringLiteral("[lblOtsikko]\nLEFT = $(Pic_Tab1).left + 120\nTop = $(Pic_Tab1).top + $(Pic_Tab1).height\n"
                         "Width = 25/2\n[ImageNappi(1)]\nleft = 120 + 30\n"));
  // The reference reads the left edge set in the constructor: 300 + 120 = 420. The top is likewise
  // 200 + 400 = 600.
  EXPECT_DOUBLE_EQ(ikkuna.Otsikko.Left(), 420);
  EXPECT_DOUBLE_EQ(ikkuna.Otsikko.Top(), 600);
  EXPECT_DOUBLE_EQ(ikkuna.Otsikko.Width(), 12);  // "12,5" reads 12 in a decimal-comma setting
  EXPECT_DOUBLE_EQ(ikkuna.Nappi1.Left(), 150);
  EXPECT_DOUBLE_EQ(ikkuna.Nappi0.Left(), 0);
}

TEST_F(Sovitus, LiputVäritJaTekstit) {
  Sovella(QStringLiteral("[ImageNappi(0)]\nvisible = 0,5\ntag = valittu\nbackcolor = 255,128,0\n"
                         "[ImageNappi(1)]\nvisible = true\n[lblOtsikko]\ntext = Uusi otsikko\nforecolor = 12\n"
                         "[FrmMain]\nvisible = 0\ntooltiptext = ohje\nleft trailing = 5\n"));
  EXPECT_FALSE(ikkuna.Nappi0.Visible());
  EXPECT_EQ(ikkuna.Nappi0.Tag(), u"valittu");
  // Red goes into the lowest byte: 255, 128, 0 become FF, 80, 00, written 0x0080FF.
  EXPECT_EQ(ikkuna.Nappi0.BackColor(), 0x0080FF);
  EXPECT_FALSE(ikkuna.Nappi1.Visible());
  EXPECT_EQ(ikkuna.Otsikko.Caption(), u"Uusi otsikko");
  // A lone number is not used as the colour value itself: 12 gives 0x0000FF, which is red in this
  // byte order.
  EXPECT_EQ(ikkuna.Otsikko.ForeColor(), 0x0000FF);
}

TEST_F(Sovitus, KuvaTiedostostaJaPuuttuvaKontrolli) {
  testsupport::TempFolder kansio;
  QImage kuva(8, 4, QImage::Format_RGB32);
  kuva.fill(Qt::red);
  // ASSERT, since the checks below mean nothing without the file.
  ASSERT_TRUE(kuva.save(kansio.file(QStringLiteral("nappi.bmp"))));
  SkinModule1::Olemuskuvapolku = kansio.programPath();
  QString arvo = QStringLiteral("nappi.bmp");
  const auto lukija = SkinModule1::Ikkunoiden_lukija(&ikkuna, nullptr);
  EXPECT_TRUE(SkinModule1::Aseta_kontrollin_ominaisuus(ikkuna, QStringLiteral("Pic_Tab1"), -1, QStringLiteral("Picture"),
                                                       arvo, lukija));
  EXPECT_EQ(ikkuna.Pic_Tab1.Picture().width(), 8);
  EXPECT_NE(SkinModule1::Anna_ominaisuuden_arvo(ikkuna.Pic_Tab1, QStringLiteral("picture")), u"0");
  // arvo still holds the file name here; the missing control is noticed before the value would be
  // evaluated.
  EXPECT_FALSE(SkinModule1::Aseta_kontrollin_ominaisuus(ikkuna, QStringLiteral("Ei_ole"), -1, QStringLiteral("left"),
                                                        arvo, lukija));
  EXPECT_EQ(SkinModule1::Anna_ominaisuuden_arvo(ikkuna.Otsikko, QStringLiteral("autosize")), u"False");
}

// "filename" loads the document file from the skin's picture folder into a
// text control; on a control of another kind, or with a missing file,
// nothing changes.
TEST_F(Sovitus, TiedostonimiLataaTekstiKenttään) {
  testsupport::TempFolder kansio;
  kansio.write(QStringLiteral("ohje.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Lue ensin \\b t\\'e4m\\'e4\\b0 .\\par}");
  SkinModule1::Olemuskuvapolku = kansio.programPath();
  Sovella(QStringLiteral("[TXOhje]\nfilename = ohje.rtf\n[Pic_Tab1]\nFilename = ohje.rtf\n"));
  EXPECT_EQ(ikkuna.Ohje.document().Text().trimmed(), u"Lue ensin tämä.");
  // "Lue ensin " is ten characters long, so position 10 is the "t" that opens the bold word.
  EXPECT_TRUE(ikkuna.Ohje.document().charFormat(10, 1).bold.value_or(false));
  EXPECT_TRUE(ikkuna.Pic_Tab1.Picture().isNull());
  Sovella(QStringLiteral("[TXOhje]\nfilename = ei_ole.rtf\n"));
  EXPECT_EQ(ikkuna.Ohje.document().Text().trimmed(), u"Lue ensin tämä.");
}

TEST_F(Sovitus, IkkunanOmatMerkinnät) {
  QString arvo = QStringLiteral("4000 + 500");
  // The expression has no references, so an empty reader is enough.
  SkinModule1::Aseta_formin_ominaisuus(ikkuna, QStringLiteral("Width"), arvo, {});
  EXPECT_DOUBLE_EQ(ikkuna.Width(), 4500);
  EXPECT_EQ(arvo, u"4500");
  arvo = QStringLiteral("valmis");
  SkinModule1::Aseta_formin_ominaisuus(ikkuna, QStringLiteral("tag"), arvo, {});
  EXPECT_EQ(ikkuna.Tag(), u"valmis");
  // The same window now plays the navigation window. It is reached as frmNavigointi although its
  // Name is FrmMain, and still has the width 4500 set above.
  const auto lukija = SkinModule1::Ikkunoiden_lukija(nullptr, &ikkuna);
  EXPECT_EQ(SkinModule1::Korvaa_viittaukset(QStringLiteral("$(frmNavigointi).width"), lukija), u"4500");
}

}  // namespace
