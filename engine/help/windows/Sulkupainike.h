#pragma once
// The close button of the help and feedback windows: a picture box in the
// bottom bar that closes its window when the mouse is released over it.
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

namespace Sulkupainike {

inline void Aseta(platform::PictureBox& painike) {
  painike.setName(QStringLiteral("im_poistu"));
  painike.setBorderStyle(0);
  painike.setScaleMode(platform::scale::Pixels);
  painike.setAutoRedraw(true);
  painike.Move(platform::twipsFromPixelsX(15), 0, platform::twipsFromPixelsX(57), platform::twipsFromPixelsY(43));
}

inline bool Painikkeella(const platform::PictureBox& painike, float x, float y) {
  return x >= 0 && x <= painike.ScaleWidth() && y >= 0 && y <= painike.ScaleHeight();
}

}  // namespace Sulkupainike
