#pragma once
// Drawing steps the bar painters, the number field and the auxiliary-window
// frame share: region copies from the skin's memory pictures, icons through
// their masks, texts at a point, and the number text with its caret.
#include "engine/toolbar/bars/Palkkikuvat.h"
#include "platform/drawing/bitmap.h"

#include <QString>
#include <cmath>

namespace platform {
class PictureBox;
}  // namespace platform

namespace Palkkipiirto {

// Nearest whole number, halves to even.
inline int Pyöristä(double arvo) { return static_cast<int>(std::nearbyint(arvo)); }

void Kopioi(platform::Bitmap& kohde, int x, int y, const cMemoryPic& lähde, const Kuva_alue& alue,
            std::uint32_t toiminto = platform::rop::SrcCopy);
// The region stretched to leveys x korkeus at (x, y); a negative width mirrors.
void Venytä(platform::Bitmap& kohde, int x, int y, int leveys, int korkeus, const cMemoryPic& lähde,
            const Kuva_alue& alue);
// A face's icon: its mask combined by OR, then the icon by AND.
void Piirrä_ikoni(platform::Bitmap& kohde, QPoint paikka, int kasvo, bool peilattu = false);

// The text with its top left at (x, y) in the box's font and colour, the
// background left as it is.
void Tulosta(platform::PictureBox& ruutu, double x, double y, const QString& teksti);

// The exercise-number text centred in the number field, and the caret
// while it blinks on.
void Piirrä_numeroteksti(platform::PictureBox& palkki);

}  // namespace Palkkipiirto
