#pragma once
// Putting a picture into a control the way the sticky notes are made:
// from a file, from another control or a given picture, drawn at the
// control's inner size; and a control's picture stretched over it.
#include <QImage>
#include <QString>
#include <cstdint>

namespace platform {
class Control;
class PictureBox;
}  // namespace platform

namespace SkinModule1 {

// The target takes the source's border, then the file's picture (when the
// file exists) or the source's picture, then kuva when it is not empty;
// unless pidä_mitat it takes the source's size and place. The result is
// drawn at the target's inner size, and the target is left hidden for the
// caller to show.
void Lataa_kuva_kontrolliin(platform::PictureBox& kohde, const platform::PictureBox& lähde, const QString& tiedosto,
                            bool pidä_mitat, const QImage& kuva = {});
// The control's picture stretched over the whole control.
void Venytä_kuva(platform::PictureBox& kontrolli);

}  // namespace SkinModule1
