/*
 * Draws a scroll bar from small plain pictures and reads pixels back to see where each piece
 * lands. The test fills the global store frmApu::Kuvat, lays out three nested picture boxes, calls
 * SkinModule1::Piirrä_vierityspalkki once and samples the results, so the store must be filled
 * before the call.
 */
#include "textbook/skin/SkinModule1_vierityspalkki.h"

#include "textbook/skin/frmApu.h"

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

class Vierityspalkin_ikkuna : public platform::Form {
public:
  // Each box is built on the container of the one before it, and members are initialised in
  // declaration order, so Tausta, Pic_Scrolli and Palkki must stay declared in that order.
  Vierityspalkin_ikkuna() : Form(QStringLiteral("FrmMain")), Tausta(*this), Pic_Scrolli(platform::asContainer(Tausta)), Palkki(platform::asContainer(Pic_Scrolli)) {}
  platform::PictureBox Tausta, Pic_Scrolli, Palkki;
};

TEST(Vierityspalkki, KorkkiYlhäälläJaAlhaallaKeltainenNäyttääTaustan) {
  frmApu::Nollaa();
  Vierityspalkin_ikkuna ikkuna;
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  ikkuna.Tausta.Move(0, 0, 400 * tx, 400 * ty);
  ikkuna.Pic_Scrolli.Move(300 * tx, 50 * ty, 16 * tx, 300 * ty);
  ikkuna.Palkki.Move(0, 0, 16 * tx, 200 * ty);
  frmApu::Kuvat.PictureTausta = {QStringLiteral("tausta_a_1280x1024.jpg"), platform::Bitmap(400, 400, Qt::green)};
  QImage ylä(16, 10, QImage::Format_RGB32), keski(16, 16, QImage::Format_RGB32), ala(16, 10, QImage::Format_RGB32);
  ylä.fill(Qt::red);
  keski.fill(Qt::yellow);  // transparent middle
  for (int y = 0; y < 16; ++y) keski.setPixel(8, y, qRgb(0, 0, 255));
  ala.fill(Qt::black);
  frmApu::Kuvat.PicScroll2[0] = {QStringLiteral("bar1_1280x1024.bmp"), platform::Bitmap(ylä)};
  frmApu::Kuvat.PicScroll1[0] = {QStringLiteral("bar2_1280x1024.bmp"), platform::Bitmap(keski)};
  frmApu::Kuvat.PicScroll3[0] = {QStringLiteral("bar3_1280x1024.bmp"), platform::Bitmap(ala)};
  SkinModule1::Piirrä_vierityspalkki(ikkuna.Tausta, ikkuna.Pic_Scrolli, ikkuna.Palkki);
  const QImage kuva = ikkuna.Palkki.Picture();
  ASSERT_EQ(kuva.size(), QSize(16, 200));
  EXPECT_EQ(kuva.pixelColor(3, 5), QColor(Qt::red));
  EXPECT_EQ(kuva.pixelColor(3, 195), QColor(Qt::black));
  // The red and black ends are 10 pixels high, so on a 200-pixel bar y 100 lies in the middle
  // piece; x 3 misses the blue column at x 8.
  EXPECT_EQ(kuva.pixelColor(3, 100), QColor(Qt::green));  // yellow shows the background
  EXPECT_EQ(kuva.pixelColor(8, 100), QColor(Qt::blue));
  EXPECT_EQ(ikkuna.Pic_Scrolli.Picture().pixelColor(5, 5), QColor(Qt::green));
  frmApu::Nollaa();
}

}  // namespace
