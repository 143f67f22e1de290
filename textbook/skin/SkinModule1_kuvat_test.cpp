/*
 * Checks picture loading and stretching on two picture boxes of a test form. Sizes are set in
 * twips but pictures are measured in pixels, so the tests multiply by the twips per pixel.
 */
#include "textbook/skin/SkinModule1_kuvat.h"

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace {

class Ikkuna : public platform::Form {
public:
  Ikkuna() : Form(QStringLiteral("FrmMain")), Lähde(*this), Kohde(*this) {}
  platform::PictureBox Lähde, Kohde;
};

TEST(Kontrollin_kuva, LähteenMitatJaKuvaSisäkokoon) {
  Ikkuna ikkuna;
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  ikkuna.Lähde.Move(100 * tx, 50 * ty, 40 * tx, 20 * ty);
  // The picture is 10 by 5 and the source box 40 by 20, so a result of 40 by 20 shows that scaling
  // took place.
  QImage punainen(10, 5, QImage::Format_RGB32);
  punainen.fill(Qt::red);
  ikkuna.Lähde.setPicture(punainen);
  SkinModule1::Lataa_kuva_kontrolliin(ikkuna.Kohde, ikkuna.Lähde, QString(), false);
  EXPECT_DOUBLE_EQ(ikkuna.Kohde.Left(), 100 * tx);
  EXPECT_EQ(ikkuna.Kohde.Picture().size(), QSize(40, 20));
  EXPECT_FALSE(ikkuna.Kohde.Visible());

  // A missing file leaves the picture as it was.
  testsupport::TempFolder kansio;
  // The target is still red from the first call; keeping its measures, it must come out red again.
  SkinModule1::Lataa_kuva_kontrolliin(ikkuna.Kohde, ikkuna.Lähde, kansio.programPath() + QStringLiteral("ei.bmp"), true);
  EXPECT_EQ(ikkuna.Kohde.Picture().pixelColor(5, 5), QColor(Qt::red));
}

TEST(Kontrollin_kuva, VenytysKoko_kontrollille) {
  Ikkuna ikkuna;
  ikkuna.Kohde.Move(0, 0, 30 * platform::TwipsPerPixelX(), 30 * platform::TwipsPerPixelY());
  // A 3 by 3 picture must grow to the 30 by 30 pixels of the box.
  QImage kuva(3, 3, QImage::Format_RGB32);
  kuva.fill(Qt::blue);
  ikkuna.Kohde.setAutoSize(false);
  ikkuna.Kohde.setPicture(kuva);
  SkinModule1::Venytä_kuva(ikkuna.Kohde);
  EXPECT_EQ(ikkuna.Kohde.Picture().size(), QSize(30, 30));
}

}  // namespace
