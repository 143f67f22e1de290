#include "textbook/skin/SkinModule2_napit.h"

#include "textbook/skin/frmApu.h"

#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

#include <cmath>
#include <deque>

namespace SkinModule2 {

namespace {

int Pikseleinä(double twips, double tpp) { return static_cast<int>(std::nearbyint(twips / tpp)); }

}  // namespace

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

QImage Kuva_koossa(const QImage& kuva, const QSize& koko) {
  if (kuva.isNull() || koko.isEmpty()) return {};
  if (kuva.size() == koko) return kuva;
  // A press draws the down and then the up picture of the same container:
  // the last few stretches are kept.
  struct Venytetty {
    qint64 avain;
    QSize koko;
    QImage kuva;
  };
  static std::deque<Venytetty> viimeiset;
  for (const Venytetty& v : viimeiset)
    if (v.avain == kuva.cacheKey() && v.koko == koko) return v.kuva;
  QImage venytetty = kuva.scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  viimeiset.push_front({kuva.cacheKey(), koko, venytetty});
  if (viimeiset.size() > 4) viimeiset.pop_back();
  return venytetty;
}

void Piirrä_napin_tila(platform::PictureBox& säiliö, const platform::Control& nappi, std::int16_t tila) {
  const auto laji = Säiliö_nimellä(säiliö.Name());
  if (!laji) return;
  const Nappikuva* kuva = Tilan_kuva(*laji, tila);
  if (!kuva || kuva->Kuva.isEmpty()) return;
  if (säiliö.Width() <= 0 || säiliö.Height() <= 0) return;
  // The picture at the container's size (in pixels as the skin rounds it); the button's part of it is then
  // the button's own rectangle, copied pixel for pixel.
  const QSize koko(Pikseleinä(säiliö.Width(), platform::TwipsPerPixelX()),
                   Pikseleinä(säiliö.Height(), platform::TwipsPerPixelY()));
  const QImage venytetty = Kuva_koossa(kuva->Kuva.image(), koko);
  // Rounded as the container rounds the place it paints at.
  const QRect pikselit(static_cast<int>(std::lround(nappi.Left() / platform::TwipsPerPixelX())),
                       static_cast<int>(std::lround(nappi.Top() / platform::TwipsPerPixelY())),
                       static_cast<int>(std::lround(nappi.Width() / platform::TwipsPerPixelX())),
                       static_cast<int>(std::lround(nappi.Height() / platform::TwipsPerPixelY())));
  if (venytetty.isNull() || pikselit.isEmpty()) return;
  säiliö.PaintPicture(venytetty, nappi.Left(), nappi.Top(), nappi.Width(), nappi.Height(), pikselit);
}

}  // namespace SkinModule2
