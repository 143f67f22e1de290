/*
 * Checks that skinned buttons are cut from the right state picture at the right place, and that
 * picture sets are chosen by their value. The drawing tests put pictures straight into the global
 * store frmApu::Kuvat, draw a button with Piirrä_napin_tila and compare pixels of the container's
 * image. The other tests call the lookup functions alone. The fixture empties the store after each
 * test, since the store outlives the window.
 */
#include "textbook/skin/SkinModule2_napit.h"

#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/frmApu.h"

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

class Nappien_ikkuna : public platform::Form {
public:
  // The container's name is not decoration: Piirrä_napin_tila finds the picture set through
  // Säiliö_nimellä and returns without drawing when the name is not one of its four.
  Nappien_ikkuna() : Form(QStringLiteral("FrmMain")), Pic_Rec(*this), Nappi(platform::asContainer(Pic_Rec)) {
    Pic_Rec.setName(QStringLiteral("Pic_Rec"));
    Pic_Rec.setAutoRedraw(true);
    Nappi.setName(QStringLiteral("Pic_Rec_Play"));
  }
  platform::PictureBox Pic_Rec;
  platform::Label Nappi;
};

class Napit : public ::testing::Test {
protected:
  void TearDown() override { frmApu::Nollaa(); }
};

// A button drawn in its normal state after a press shows the very pixels
// of the background around it: the container's background and the button
// are cut from one stretch of the picture, also where the button's place
// falls between whole pixels of the picture.
TEST_F(Napit, NormaaliNappiOnTaustansaNäköinen) {
  Nappien_ikkuna ikkuna;
  const double tpx = platform::TwipsPerPixelX(), tpy = platform::TwipsPerPixelY();
  ikkuna.Pic_Rec.Move(0, 0, 1024 * tpx, 768 * tpy);
  // Fine stripes that a stretch of 1280 by 1024 to 1024 by 768 cannot keep.
  QImage a(1280, 1024, QImage::Format_RGB32), b(1280, 1024, QImage::Format_RGB32);
  // The pattern repeats every 3 pixels along x + y and every 5 along x, so a button cut from a
  // differently scaled or shifted copy would show other colours than its surroundings.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) a.setPixel(x, y, (x + y) % 3 == 0 ? 0x203040 : (x % 5 == 0 ? 0xF0E0C0 : 0xD0E8FF));
  b.fill(Qt::darkBlue);
  frmApu::Kuvat.PicRec1 = {QStringLiteral("snd_a_1280x1024.jpg"), platform::Bitmap(a)};
  frmApu::Kuvat.PicRec2 = {QStringLiteral("snd_b_1280x1024.jpg"), platform::Bitmap(b)};
  // The tags equal the names in the set for value "8". Lataa_varastoon returns at once when tag
  // and name agree, so it would leave these test pictures in place and ask no package for them.
  frmApu::Kuvat.PicRec3.Tag = QStringLiteral("snd_c_1280x1024.jpg");
  SkinModule1::Aseta_kuvasarja(ikkuna.Pic_Rec, QStringLiteral("8"));
  const QImage tausta = ikkuna.Pic_Rec.Image();
  ASSERT_EQ(tausta.size(), QSize(1024, 768));
  // The drawing code rounds these to x 614, y 680, width 92 and height 72, so the copied part
  // covers x 614 to 705 and y 680 to 751.
  ikkuna.Nappi.Move(9216, 10206, 1382, 1082);  // 614.4, 680.4, 92.1 by 72.1 pixels
  SkinModule2::Piirrä_napin_tila(ikkuna.Pic_Rec, ikkuna.Nappi, 1);
  EXPECT_EQ(ikkuna.Pic_Rec.Image().pixelColor(650, 700), QColor(Qt::darkBlue));
  SkinModule2::Piirrä_napin_tila(ikkuna.Pic_Rec, ikkuna.Nappi, 2);
  const QImage jälkeen = ikkuna.Pic_Rec.Image();
  int eri = 0;
  // The compared area reaches past the button on every side, so a leftover edge of the dark blue
  // picture is counted as well as a wrong pixel inside.
  for (int y = 670; y < 765; ++y)
    for (int x = 600; x < 720; ++x) eri += jälkeen.pixel(x, y) != tausta.pixel(x, y);
  EXPECT_EQ(eri, 0);
}

TEST_F(Napit, TilojenKuvatSäiliöittäin) {
  using SkinModule2::Nappisäiliö;
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Tausta, 1), &frmApu::Kuvat.PictureTausta2);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Tausta, 2), &frmApu::Kuvat.PictureTausta);
  // This container and Pic_TabLoota have no third picture, so a code other than 1 or 2 gives
  // nullptr; the other two fall back to their c picture.
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Tausta, 3), nullptr);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Pic_TabLoota, 0), nullptr);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Pic_Rec, 3), &frmApu::Kuvat.PicRec3);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Pic_Työkalut, 4), &frmApu::Kuvat.Picture3);
  EXPECT_FALSE(SkinModule2::Säiliö_nimellä(QStringLiteral("tausta")));
}

TEST_F(Napit, PainettuNappiKopioidaanBKuvasta) {
  Nappien_ikkuna ikkuna;
  const double tpx = platform::TwipsPerPixelX(), tpy = platform::TwipsPerPixelY();
  // The pictures below are 100 by 50 as well, so Kuva_koossa returns them unstretched. The button
  // covers x 10 to 29 and y 10 to 19, which holds the sampled pixel 15, 15.
  ikkuna.Pic_Rec.Move(0, 0, 100 * tpx, 50 * tpy);
  ikkuna.Nappi.Move(10 * tpx, 10 * tpy, 20 * tpx, 10 * tpy);
  frmApu::Kuvat.PicRec2.Kuva = platform::Bitmap(100, 50, Qt::red);
  frmApu::Kuvat.PicRec3.Kuva = platform::Bitmap(100, 50, Qt::blue);
  SkinModule2::Piirrä_napin_tila(ikkuna.Pic_Rec, ikkuna.Nappi, 1);
  EXPECT_EQ(ikkuna.Pic_Rec.Image().pixelColor(15, 15), QColor(Qt::red));
  SkinModule2::Piirrä_napin_tila(ikkuna.Pic_Rec, ikkuna.Nappi, 3);
  EXPECT_EQ(ikkuna.Pic_Rec.Image().pixelColor(15, 15), QColor(Qt::blue));
  // No a picture: nothing is drawn, no failure.
  SkinModule2::Piirrä_napin_tila(ikkuna.Pic_Rec, ikkuna.Nappi, 2);
  EXPECT_EQ(ikkuna.Pic_Rec.Image().pixelColor(15, 15), QColor(Qt::blue));
}

TEST_F(Napit, KuvasarjatArvonMukaan) {
  auto sarja = SkinModule1::Kuvasarja_arvolla(QStringLiteral("5"), QStringLiteral("Pic_Työkalut"));
  ASSERT_TRUE(sarja);
  EXPECT_EQ(sarja->Tapa, SkinModule1::Maalaus::Koko);
  EXPECT_EQ(sarja->Muut.size(), 2u);
  sarja = SkinModule1::Kuvasarja_arvolla(QStringLiteral("5"), QStringLiteral("Pic_Nappi1"));
  EXPECT_EQ(sarja->Tapa, SkinModule1::Maalaus::Osa);
  EXPECT_EQ(SkinModule1::Kuvasarja_arvolla(QStringLiteral("20"), {})->Tapa, SkinModule1::Maalaus::Ei);
  // The value is compared as text, not as a number, so a leading zero or space makes it unknown.
  EXPECT_FALSE(SkinModule1::Kuvasarja_arvolla(QStringLiteral("05"), {}));
  EXPECT_FALSE(SkinModule1::Kuvasarja_arvolla(QStringLiteral(" 1"), {}));
}

}  // namespace
