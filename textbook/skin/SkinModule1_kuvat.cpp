/*
 * Puts a picture into a picture box and scales it to the box, without keeping its proportions.
 * Loading picks the picture from a file, another box or a given image; stretching reuses the one
 * the box already holds.
 */
#include "textbook/skin/SkinModule1_kuvat.h"

#include "textbook/services/basYleiset.h"

#include "platform/files/paths.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

namespace SkinModule1 {

void Lataa_kuva_kontrolliin(platform::PictureBox& kohde, const platform::PictureBox& lähde, const QString& tiedosto,
                            bool pidä_mitat, const QImage& kuva) {
  kohde.setBorderStyle(lähde.BorderStyle());
  QImage uusi = kohde.Picture();
  if (!tiedosto.isEmpty()) {
    // A copy, because the existence test may change the path it is given.
    QString polku = tiedosto;
    if (basYleiset::Onko_olemassa(polku, 1)) {
      const QImage luettu(platform::resolvePath(polku));
      if (!luettu.isNull()) uusi = luettu;
    }
  } else {
    uusi = lähde.Picture();
  }
  if (!kuva.isNull()) uusi = kuva;
  if (!pidä_mitat) {
    kohde.setVisible(true);
    kohde.Move(lähde.Left(), lähde.Top(), lähde.Width(), lähde.Height());
  }
  // Automatic sizing goes off before the picture is set, or the box would resize to the picture.
  // The inner size is read only now, after border, place and size are final.
  kohde.setAutoSize(false);
  const int w = platform::pixelsFromTwipsX(kohde.ScaleWidth()), h = platform::pixelsFromTwipsY(kohde.ScaleHeight());
  kohde.setPicture(uusi.isNull() || w <= 0 || h <= 0 ? uusi : uusi.scaled(w, h));
  kohde.setVisible(false);
}

void Venytä_kuva(platform::PictureBox& kontrolli) {
  const QImage kuva = kontrolli.Picture();
  kontrolli.setAutoSize(false);
  kontrolli.setAutoRedraw(true);
  const int w = platform::pixelsFromTwipsX(kontrolli.Width()), h = platform::pixelsFromTwipsY(kontrolli.Height());
  // An empty picture or a box without area leaves the picture as it is.
  if (kuva.isNull() || w <= 0 || h <= 0) return;
  kontrolli.setPicture(kuva.scaled(w, h));
}

}  // namespace SkinModule1
