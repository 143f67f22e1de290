#pragma once
// Skinned buttons and tabs are transparent labels on four picture boxes;
// a button in a state is the button's rectangle copied out of the state's
// picture (a up, b down, c disabled), scaled as the container's background.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <optional>

struct Nappikuva;
class QString;

namespace platform {
class Control;
class PictureBox;
}  // namespace platform

namespace SkinModule2 {

// The four containers, by the container's name.
enum class Nappisäiliö { Tausta, Pic_Rec, Pic_Työkalut, Pic_TabLoota };
std::optional<Nappisäiliö> Säiliö_nimellä(const QString& nimi);
// The store picture of a state: 1 down (b), 2 up (a), other codes the c
// picture where the container has one; nullptr when nothing is drawn.
const Nappikuva* Tilan_kuva(Nappisäiliö säiliö, std::int16_t tila);
// A store picture stretched smoothly to a size in whole pixels. A
// container's background and the buttons drawn on it both come from this,
// so a button drawn in the background's own state matches it pixel for pixel.
QImage Kuva_koossa(const QImage& kuva, const QSize& koko);
// Draws the button on its container in the state: the button's rectangle
// of the state picture stretched to the container; never fails.
void Piirrä_napin_tila(platform::PictureBox& säiliö, const platform::Control& nappi, std::int16_t tila);

}  // namespace SkinModule2
