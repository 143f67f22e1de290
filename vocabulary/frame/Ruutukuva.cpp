/*
 * Loads a package picture into a form control through IMAGES::Lataa_kuva, which hands its result
 * to a Kuvan_kohde. Two such targets decide how the picture is drawn: one at a picture box's inner
 * size, the other composed over an underlying image at an image control's pixel size. Each entry
 * function builds its target on the stack for one call and passes the loader's result straight
 * back.
 */
#include "vocabulary/frame/Ruutukuva.h"

#include "vocabulary/startup/IMAGES.h"

#include "platform/drawing/bitmap.h"
#include "platform/drawing/svgpicture.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <QPainter>

namespace Ruutukuva {

namespace {

class Ruudun_kokoinen : public Kuvan_kohde {
public:
  explicit Ruudun_kokoinen(platform::PictureBox& ruutu) : ruutu_(ruutu) {}
  void Aseta_kuva(const Pakkauskuva& kuva) override {
    const QSize koko(platform::pixelsFromTwipsX(ruutu_.ScaleWidth()), platform::pixelsFromTwipsY(ruutu_.ScaleHeight()));
    ruutu_.setPicture(kuva.Kuvana(koko));
  }
  void Tyhjennä_kuva() override { ruutu_.setPicture(QImage()); }

private:
  platform::PictureBox& ruutu_;
};

class Päälle_piirrettävä : public Kuvan_kohde {
public:
  Päälle_piirrettävä(platform::Image& kuva, const QImage& alla) : kuva_(kuva), alla_(alla) {}
  void Aseta_kuva(const Pakkauskuva& kuva) override {
    const QSize koko = kuva_.pixelGeometry().size();
    // Composition needs both vector data and a control of some size. A bitmap, or a control with
    // no pixels, takes the picture directly.
    if (kuva.Svg.isEmpty() || koko.isEmpty()) {
      kuva_.setPicture(kuva.Kuvana(koko));
      return;
    }
    // The white fill is what shows around the figure when alla_ is null.
    platform::Bitmap piirros(koko.width(), koko.height(), Qt::white);
    if (!alla_.isNull()) {
      QPainter p(&piirros.image());
      p.drawImage(QRect(QPoint(0, 0), koko), alla_);
    }
    platform::renderSvg(piirros, kuva.Svg, QRectF(0, 0, koko.width(), koko.height()));
    kuva_.setPicture(piirros.image());
  }
  // Clearing brings back the underlying image, not an empty control.
  void Tyhjennä_kuva() override { kuva_.setPicture(alla_); }

private:
  platform::Image& kuva_;
  // Held by reference, so the target must not outlive the caller's image.
  const QImage& alla_;
};

}  // namespace

bool Lataa_päälle(platform::Image& kuva, const QImage& alla, const QString& muoto, const QString& laji,
                  std::int16_t numero) {
  Päälle_piirrettävä kohde(kuva, alla);
  return IMAGES::Lataa_kuva(kohde, muoto, laji, numero);
}

bool Lataa(platform::PictureBox& ruutu, const QString& muoto, const QString& laji, std::int16_t numero) {
  Ruudun_kokoinen kohde(ruutu);
  return IMAGES::Lataa_kuva(kohde, muoto, laji, numero);
}

}  // namespace Ruutukuva
