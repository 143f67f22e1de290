#pragma once
// The picture buttons of the frame and the main menu: the pressed look of
// a toolbar button (it shrinks by 30 twips and its frame lines sink), the
// picture swap of a sentence-bar button, the greyed look of a disabled
// picture, and the tooltips from the message table.
#include "platform/forms/controlarray.h"
#include "platform/forms/linecontrol.h"

#include <QString>
#include <cstdint>

namespace platform {
class Control;
class Image;
class PictureBox;
}  // namespace platform

namespace MODULE1 {

enum Painallusvaihe : std::int16_t { Painettu = 0, Liikkuu = 1, Vapautettu = 2 };

inline const QString Alhaalla = QStringLiteral("Alhaalla");
inline const QString Ylhäällä = QStringLiteral("Ylhäällä");

// Phase 0 press, 1 move, 2 release of the left button; true only for a
// release strictly inside the button. The window's Viiva lines (0 top,
// 1 right, 2 bottom, 3 left) are recoloured when it has them.
bool Paina_painiketta(platform::ControlArray<platform::LineControl>* Viiva, platform::Control& painike, int hiiri,
                      float X, float Y, int vaihe);

// The same for a sentence-bar button by its system pictures; its borders
// count as inside.
bool Paina_kuvapainiketta(platform::Image& painike, int hiiri, float X, float Y, std::int16_t ylös,
                          std::int16_t alas, int vaihe);

// The control's picture darkened to at most grey 137, a caption in white
// (centred, fitted from 2 to 60 points) showing the picture through, and
// the control disabled.
void Harmaanna_kuva(platform::Image& kontrolli, const QString& kuvateksti);
void Harmaanna_kuva(platform::PictureBox& kontrolli, const QString& kuvateksti);
// The composed picture itself (the pixels of width x height).
QImage Harmaa_kuva(const QImage& kuva, int leveys, int korkeus, const QString& kuvateksti);

}  // namespace MODULE1

namespace VELMARO {

// Message N of the table as the control's tooltip while `näytä` and the
// pop-up hints are on; an empty tooltip otherwise.
void Aseta_vihjeteksti(platform::Control& kontrolli, float X, float Y, std::int16_t viesti, std::int16_t näytä);

}  // namespace VELMARO
