/*
 * Adapts two kinds of form control to the one target interface that the picture-package loader
 * works with. A picture box lends its own persistent bitmap to be drawn on, and can be resized to
 * fit. An image control instead takes a finished picture, and can supply a copy of what lies
 * behind it. The overloads at the end wrap a control in its adapter for the length of one call and
 * pass it to the general loader.
 */
#include "engine/toolbar/forms/Kuvakohteet.h"

#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <QPixmap>

namespace {

// A size in a container's units as twips.
double Twipseinä(const platform::Control& ohjain, double arvo, bool vaaka) {
  // The value goes through pixels because the container may use any unit. In a container scaled in
  // pixels, a width of 32 becomes 480 twips at 15 twips per pixel.
  const double pikselit = platform::toPixels(arvo, ohjain.Container().childScaleMode(), vaaka);
  return vaaka ? platform::twipsFromPixelsX(pikselit) : platform::twipsFromPixelsY(pikselit);
}

}  // namespace

std::int16_t Kuvaruutukohde::ScaleMode() const { return static_cast<std::int16_t>(ruutu_.ScaleMode()); }
double Kuvaruutukohde::ScaleWidth() const { return ruutu_.ScaleWidth(); }
double Kuvaruutukohde::ScaleHeight() const { return ruutu_.ScaleHeight(); }
double Kuvaruutukohde::TwipsPerPixelX() const { return platform::TwipsPerPixelX(); }
double Kuvaruutukohde::TwipsPerPixelY() const { return platform::TwipsPerPixelY(); }

platform::Bitmap& Kuvaruutukohde::Piirtopinta() {
  // The persistent image follows the inner area; make sure it covers it.
  platform::Bitmap& pinta = ruutu_.bitmap();
  // The surface only ever grows, each side on its own: a 100 x 50 bitmap over an 80 x 60 inner
  // area is resized to 100 x 60. The bitmap is then fetched again rather than returned through the
  // reference taken before the resize.
  const QSize sisäala = ruutu_.widget()->size();
  if (pinta.width() < sisäala.width() || pinta.height() < sisäala.height())
    ruutu_.surface().resizeTo(sisäala.expandedTo(pinta.size()), ruutu_.BackColor());
  return ruutu_.bitmap();
}

void Kuvaruutukohde::Muuta_kuvan_kokoiseksi(int leveys, int korkeus) {
  // Move() takes the container's units, so the pixel sizes are converted for each axis; the
  // position stays as it was.
  const int yksikkö = ruutu_.Container().childScaleMode();
  ruutu_.Move(ruutu_.Left(), ruutu_.Top(), platform::fromPixels(leveys, yksikkö, true),
              platform::fromPixels(korkeus, yksikkö, false));
}

void Kuvaruutukohde::Kiinnitä_piirros() { ruutu_.setPicture(ruutu_.Image()); }

void Kuvaruutukohde::Aseta_taustaväri(std::int32_t väri) { ruutu_.setBackColor(väri); }

double Kuvakekohde::Ulkoleveys() const { return Twipseinä(kuva_, kuva_.Width(), true); }
double Kuvakekohde::Ulkokorkeus() const { return Twipseinä(kuva_, kuva_.Height(), false); }
double Kuvakekohde::TwipsPerPixelX() const { return platform::TwipsPerPixelX(); }
double Kuvakekohde::TwipsPerPixelY() const { return platform::TwipsPerPixelY(); }

void Kuvakekohde::Aseta_kuva(const platform::Bitmap& kuva) { kuva_.setPicture(kuva.image()); }

std::optional<platform::Bitmap> Kuvakekohde::Tausta() const {
  QWidget* säiliö = kuva_.Container().clientWidget();
  if (!säiliö) return std::nullopt;
  // The old state is kept so that a control that was already hidden stays hidden afterwards.
  // Without hiding it, the copy would contain the control's own present picture.
  const bool näkyvä = kuva_.Visible();
  kuva_.setVisible(false);
  const QPixmap kuvaus = säiliö->grab(kuva_.pixelGeometry());
  kuva_.setVisible(näkyvä);
  if (kuvaus.isNull()) return std::nullopt;
  return platform::Bitmap(kuvaus.toImage());
}

namespace mKuvaPaketti {

bool Lataa_kuva_paketista(platform::PictureBox& kohde, const QString& paketti, std::int16_t paikka,
                          const QString& nimi, std::int16_t tila, bool venytä) {
  // The adapter is a local that only refers to the control, so it must not be used after this
  // call. The cast selects the Kuvakohde overload, which does the loading.
  Kuvaruutukohde sovitin(kohde);
  return Lataa_kuva_paketista(static_cast<Kuvakohde&>(sovitin), paketti, paikka, nimi, tila, venytä);
}

bool Lataa_kuva_paketista(platform::Image& kohde, const QString& paketti, std::int16_t paikka, const QString& nimi,
                          std::int16_t tila, bool venytä) {
  Kuvakekohde sovitin(kohde);
  return Lataa_kuva_paketista(static_cast<Kuvakohde&>(sovitin), paketti, paikka, nimi, tila, venytä);
}

}  // namespace mKuvaPaketti
