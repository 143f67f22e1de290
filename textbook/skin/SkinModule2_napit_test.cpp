#include "textbook/skin/SkinModule2_napit.h"

#include "textbook/skin/frmApu.h"

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

class Nappien_ikkuna : public platform::Form {
public:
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

TEST_F(Napit, LähdealueSeuraaSäiliönVenytystä) {
  // A container twice the width of its pictures: 2000 twips in is 1000 in the picture.
  const QRectF alue = SkinModule2::Lähdealue(QSizeF(4000, 1000), QSizeF(2000, 1000), QRectF(2000, 100, 400, 200));
  EXPECT_DOUBLE_EQ(alue.left(), 1000);
  EXPECT_DOUBLE_EQ(alue.top(), 100);
  EXPECT_DOUBLE_EQ(alue.width(), 200);
}

TEST_F(Napit, TilojenKuvatSäiliöittäin) {
  using SkinModule2::Nappisäiliö;
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Tausta, 1), &frmApu::Kuvat.PictureTausta2);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Tausta, 2), &frmApu::Kuvat.PictureTausta);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Tausta, 3), nullptr);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Pic_TabLoota, 0), nullptr);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Pic_Rec, 3), &frmApu::Kuvat.PicRec3);
  EXPECT_EQ(SkinModule2::Tilan_kuva(Nappisäiliö::Pic_Työkalut, 4), &frmApu::Kuvat.Picture3);
  EXPECT_FALSE(SkinModule2::Säiliö_nimellä(QStringLiteral("tausta")));
}

TEST_F(Napit, PainettuNappiKopioidaanBKuvasta) {
  Nappien_ikkuna ikkuna;
  const double tpx = platform::TwipsPerPixelX(), tpy = platform::TwipsPerPixelY();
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
  EXPECT_FALSE(SkinModule1::Kuvasarja_arvolla(QStringLiteral("05"), {}));
  EXPECT_FALSE(SkinModule1::Kuvasarja_arvolla(QStringLiteral(" 1"), {}));
}

}  // namespace
