/*
 * Checks how pictures from a package file reach a picture box and an image control, and how a
 * point file shapes a form's window. The fixture writes a small package into a temporary folder,
 * and each test then loads the form and checks the result by size and by sampled pixels. The forms
 * layer and the package module keep state outside the fixture, so both are reset around every
 * test.
 */
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/Lomakkeen_muoto.h"

#include "engine/toolbar/testipaketit.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace testipaketit;
namespace tila = mKuvaPaketti::tila;

const QColor Punainen(220, 20, 20), Sininen(20, 20, 220), Vihreä(20, 200, 40);

// Without a border the picture box's inner area is its full 3000 x 1500 twips, which the expected
// pixel sizes rely on.
class frmKuvat : public platform::Form {
public:
  frmKuvat() : Form(u"frmKuvat"_s), ruutu(*this), kuva(*this) {
    Move(0, 0, 9000, 6000);
    ruutu.Move(0, 0, 3000, 1500);
    ruutu.setBorderStyle(0);
    kuva.Move(4500, 0, 600, 450);
    kuva.setStretch(true);
  }
  platform::PictureBox ruutu;
  platform::Image kuva;
};

// The package holds one picture of each kind, each in its own single colour, so one sampled pixel
// tells which picture arrived.
class Lomakkeiden_kuvat : public testing::Test {
protected:
  void SetUp() override {
    platform::formtesting::reset();
    mKuvaPaketti::Nollaa();
    polku = Kirjoita(kansio, u"kuvat.kiz"_s,
                     Paketti({{u"kuvat\\palkki.jpg"_s, Jpeg(64, 32, Punainen)},
                              {u"kuvat\\vektori.wmf"_s, Svg(Sininen)},
                              {u"kuvat\\nappi.bmp"_s, Bittikartta(6, 4, Vihreä)}}));
  }
  void TearDown() override {
    platform::formtesting::reset();
    mKuvaPaketti::Nollaa();
  }
  testsupport::TempFolder kansio;
  QString polku;
};

TEST_F(Lomakkeiden_kuvat, kuvaruutu_saa_kaikki_lajit_venytettyinä_pysyväksi_kuvaksi) {
  auto& lomake = platform::forms::Load<frmKuvat>();
  // At 15 twips per pixel this is 200 x 100 pixels, far larger than the 64 x 32 and 6 x 4 source
  // pictures.
  const QSize sisäala(platform::pixelsFromTwipsX(3000), platform::pixelsFromTwipsY(1500));
  struct Tapaus {
    QString nimi;
    std::int16_t tila;
    QColor väri;
  };
  // The requested names leave out the folder and differ in case from the stored ones, so the
  // lookup has to ignore both.
  for (const Tapaus& t : {Tapaus{u"palkki.jpg"_s, tila::Jpeg, Punainen}, Tapaus{u"VEKTORI.wmf"_s, tila::Metatiedosto, Sininen},
                          Tapaus{u"nappi.BMP"_s, tila::Bittikartta, Vihreä}}) {
    mKuvaPaketti::Lataa_kuva_paketista(lomake.ruutu, polku, 0, t.nimi, t.tila);
    const QImage kuva = lomake.ruutu.Picture();
    // The size checks are ASSERTs because the corner reads below would otherwise fall outside the
    // picture.
    ASSERT_GE(kuva.width(), sisäala.width()) << t.nimi.toStdString();
    ASSERT_GE(kuva.height(), sisäala.height()) << t.nimi.toStdString();
    EXPECT_TRUE(Lähellä(kuva.pixel(0, 0), t.väri)) << t.nimi.toStdString();
    // The far corner has the colour only if the picture was stretched; unstretched, it would cover
    // just the top left.
    EXPECT_TRUE(Lähellä(kuva.pixel(sisäala.width() - 1, sisäala.height() - 1), t.väri)) << t.nimi.toStdString();
  }
}

TEST_F(Lomakkeiden_kuvat, pikselikuvaruutu_ja_väärä_mittakaava) {
  auto& lomake = platform::forms::Load<frmKuvat>();
  lomake.ruutu.setScaleMode(platform::scale::Pixels);
  mKuvaPaketti::Lataa_kuva_paketista(lomake.ruutu, polku, 0, u"nappi.bmp"_s, tila::Bittikartta);
  EXPECT_TRUE(Lähellä(lomake.ruutu.Picture().pixel(5, 5), Vihreä));

  // In this scale mode the load reports its failure in a box and yet returns true. The box has to
  // be scripted before the call that shows it.
  lomake.ruutu.setScaleMode(platform::scale::Inches);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Kuvan lataaminen epäonnistui."_s);
  EXPECT_TRUE(mKuvaPaketti::Lataa_kuva_paketista(lomake.ruutu, polku, 0, u"palkki.jpg"_s, tila::Jpeg));
}

TEST_F(Lomakkeiden_kuvat, kuvake_saa_jpegin_omassa_koossa_ja_muut_kokonsa_mukaan) {
  auto& lomake = platform::forms::Load<frmKuvat>();
  // 600 x 450 twips are 40 x 30 pixels at 15 twips per pixel, so the JPEG's own 64 x 32 cannot be
  // mistaken for the control's size.
  const QSize koko(platform::pixelsFromTwipsX(600), platform::pixelsFromTwipsY(450));
  mKuvaPaketti::Lataa_kuva_paketista(lomake.kuva, polku, 0, u"palkki.jpg"_s, tila::Jpeg);
  EXPECT_EQ(lomake.kuva.Picture().size(), QSize(64, 32));
  mKuvaPaketti::Lataa_kuva_paketista(lomake.kuva, polku, 0, u"nappi.bmp"_s, tila::Bittikartta);
  EXPECT_EQ(lomake.kuva.Picture().size(), koko);
  mKuvaPaketti::Lataa_kuva_paketista(lomake.kuva, polku, 0, u"vektori.wmf"_s, tila::Metatiedosto);
  ASSERT_EQ(lomake.kuva.Picture().size(), koko);
  EXPECT_TRUE(Lähellä(lomake.kuva.Picture().pixel(koko.width() - 1, koko.height() - 1), Sininen));
  EXPECT_TRUE(lomake.kuva.Visible());
  // Stretched over the control, which keeps its size.
  EXPECT_EQ(lomake.kuva.Width(), 600);
}

TEST_F(Lomakkeiden_kuvat, lomakkeen_muoto_pistetiedostosta) {
  auto& lomake = platform::forms::Load<frmKuvat>();
  lomake.Move(0, 0, platform::twipsFromPixelsX(200), platform::twipsFromPixelsY(50));
  // The largest coordinates in the file are 100 and 50 while the form is 200 x 50 pixels, so the
  // expected bounds mean that x is doubled and y is kept.
  kansio.write(u"vdrg.fpd"_s, "100A50\r\n0A0\r\n100A0\r\n100A50\r\n0A50");
  const auto alue = mRegion::Aseta_ikkunan_muoto(lomake, u"form"_s, kansio.programPath() + u"vdrg.fpd"_s);
  ASSERT_TRUE(alue);
  EXPECT_EQ(alue->bounds(), QRect(0, 0, 200, 50));
  EXPECT_EQ(lomake.widget()->mask(), alue->qregion());
  // Shaping can switch the form's scale mode through the window interface, so the test checks that
  // it reads twips afterwards.
  EXPECT_EQ(lomake.ScaleMode(), platform::scale::Twips);
}

TEST_F(Lomakkeiden_kuvat, kuvakkeen_vektorikuva_piirtyy_säiliön_taustan_päälle) {
  auto& lomake = platform::forms::Load<frmKuvat>();
  // The low byte is red, so 0x0000FFFF is red 255, green 255, blue 0, the colour expected at the
  // right edge below.
  lomake.setBackColor(0x0000FFFF);  // yellow
  // The drawing is two units wide but its rectangle fills only the left one; the right half stays
  // transparent and has to show the form's colour.
  const QString puolikas = Kirjoita(
      kansio, u"v.kiz"_s,
      Paketti({{u"puoli.wmf"_s, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"1\" viewBox=\"0 0 2 1\">"
                                "<rect width=\"1\" height=\"1\" fill=\"#1414dc\"/></svg>"}}));
  mKuvaPaketti::Lataa_kuva_paketista(lomake.kuva, puolikas, 0, u"puoli.wmf"_s, tila::Metatiedosto);
  const QImage kuva = lomake.kuva.Picture();
  ASSERT_FALSE(kuva.isNull());
  EXPECT_TRUE(Lähellä(kuva.pixel(1, kuva.height() / 2), Sininen));
  EXPECT_TRUE(Lähellä(kuva.pixel(kuva.width() - 2, kuva.height() / 2), QColor(255, 255, 0)));
}

}  // namespace
