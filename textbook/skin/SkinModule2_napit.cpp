#include "textbook/skin/SkinModule2_napit.h"

#include "textbook/skin/frmApu.h"

#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <cmath>

namespace SkinModule2 {

std::optional<Nappisäiliö> Säiliö_nimellä(const QString& nimi) {
  if (nimi == u"Tausta") return Nappisäiliö::Tausta;
  if (nimi == u"Pic_Rec") return Nappisäiliö::Pic_Rec;
  if (nimi == u"Pic_Työkalut") return Nappisäiliö::Pic_Työkalut;
  if (nimi == u"Pic_TabLoota") return Nappisäiliö::Pic_TabLoota;
  return std::nullopt;
}

const Nappikuva* Tilan_kuva(Nappisäiliö säiliö, std::int16_t tila) {
  frmApuTietue& k = frmApu::Kuvat;
  switch (säiliö) {
    case Nappisäiliö::Tausta: return tila == 1 ? &k.PictureTausta2 : tila == 2 ? &k.PictureTausta : nullptr;
    case Nappisäiliö::Pic_TabLoota: return tila == 1 ? &k.PictureNavi2 : tila == 2 ? &k.PictureNavi : nullptr;
    case Nappisäiliö::Pic_Rec: return tila == 1 ? &k.PicRec2 : tila == 2 ? &k.PicRec1 : &k.PicRec3;
    case Nappisäiliö::Pic_Työkalut: return tila == 1 ? &k.Picture2 : tila == 2 ? &k.Picture1 : &k.Picture3;
  }
  return nullptr;
}

QRectF Lähdealue(const QSizeF& säiliö, const QSizeF& kuva, const QRectF& nappi) {
  const float sx = static_cast<float>(säiliö.width() / kuva.width());
  const float sy = static_cast<float>(säiliö.height() / kuva.height());
  return {nappi.left() / sx, nappi.top() / sy, nappi.width() / sx, nappi.height() / sy};
}

void Piirrä_napin_tila(platform::PictureBox& säiliö, const platform::Control& nappi, std::int16_t tila) {
  const auto laji = Säiliö_nimellä(säiliö.Name());
  if (!laji) return;
  const Nappikuva* kuva = Tilan_kuva(*laji, tila);
  if (!kuva || kuva->Kuva.isEmpty()) return;
  const QSizeF kuvan_koko(platform::twipsFromPixelsX(kuva->Kuva.width()), platform::twipsFromPixelsY(kuva->Kuva.height()));
  if (säiliö.Width() <= 0 || säiliö.Height() <= 0) return;
  const QRectF lähde = Lähdealue(QSizeF(säiliö.Width(), säiliö.Height()), kuvan_koko,
                                 QRectF(nappi.Left(), nappi.Top(), nappi.Width(), nappi.Height()));
  const QRect pikselit(static_cast<int>(std::lround(lähde.left() / platform::TwipsPerPixelX())),
                       static_cast<int>(std::lround(lähde.top() / platform::TwipsPerPixelY())),
                       static_cast<int>(std::lround(lähde.width() / platform::TwipsPerPixelX())),
                       static_cast<int>(std::lround(lähde.height() / platform::TwipsPerPixelY())));
  if (pikselit.isEmpty()) return;
  säiliö.PaintPicture(kuva->Kuva.image(), nappi.Left(), nappi.Top(), nappi.Width(), nappi.Height(), pikselit);
}

}  // namespace SkinModule2
