#pragma once
// A package picture into a picture box, drawn at the box's inner size so
// that it fills the box (the packages' vector pictures have no size of
// their own; IMAGES::Kuvaruutu draws them at the staging box's size).
#include <QString>
#include <cstdint>

#include <QImage>

namespace platform {
class Image;
class PictureBox;
}

namespace Ruutukuva {

// True when the picture arrived; a failure leaves the box as it was.
bool Lataa(platform::PictureBox& ruutu, const QString& muoto, const QString& laji, std::int16_t numero);

// A picture over what lies under it, into a stretching image control: a
// vector picture paints only its figure over `alla` (drawn at the
// control's size), a bitmap covers it.
bool Lataa_päälle(platform::Image& kuva, const QImage& alla, const QString& muoto, const QString& laji,
                  std::int16_t numero);

}  // namespace Ruutukuva
