#pragma once
// What the skinned message and input boxes share: the black frame, the
// tiled background, the icons, the title drag that keeps the box on the
// screen, and the picture buttons (pressed picture while the left button or
// Enter/Space is down, the action on a release over the button).
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class Form;
class Label;
class PictureBox;
template <class T>
class ControlArray;
class LineControl;
}  // namespace platform

namespace Dialogin_osat {

// Icons 1 exclamation, 2 question, 3 information, 4 critical; an empty
// picture for any other code.
QImage Kuvake(std::int32_t koodi);
// Four black lines, 2 pixels wide, along the form's edges.
void Piirrä_kehys(platform::Form& lomake, platform::ControlArray<platform::LineControl>& viivat);
// The picture tiled from (0, 0) over the whole form.
void Laatoita(platform::Form& lomake, const QImage& kuva);
// Tahoma (Arial when Tahoma cannot be had) at the size.
void Aseta_fontti(platform::Label& kohde, double koko, bool lihavoitu, bool kursivoitu = false);
// The label's caption with every word wider than the label (a path has no
// spaces) made to wrap: after its folder separators, and where a part is
// still too wide, after any character. The caption reads the same.
void Rivitä_pitkät_sanat(platform::Label& kohde);

// The title drag: press position in twips (0: none recorded).
struct Raahaus {
  std::int32_t AlkuX = 0, AlkuY = 0;
  void Kytke(platform::Form& lomake, platform::Label& otsikko);
};
// Moves the form by (x - x0, y - y0), keeping it wholly on the screen; an
// edge it meets zeroes that axis's positions.
void Pidä_näytöllä(platform::Form& lomake, double& x, double& y, std::int32_t& x0, std::int32_t& y0);

// A picture button of the boxes: focus frame, pressed picture, and the
// action when the left button is released over it. painettu (Enter/Space
// down) and vapautettu (Enter/Space pressed) are the two keyboard halves.
void Kytke_kuvanappi(platform::PictureBox& nappi, std::function<void()> toiminto);

}  // namespace Dialogin_osat
