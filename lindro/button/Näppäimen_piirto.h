#pragma once
// The button's two drawings that do not depend on its windows: the shaded
// frame (squares or lines laid along the characterising angle, lighter the
// further from the dark corner) and the bevelled progress bar. They draw
// into a bitmap in pixels, so the control and the tests share them.
#include "platform/drawing/bitmap.h"

#include <QColor>
#include <cstdint>

namespace Näppäimen_piirto {

// &H00BBGGRR into a colour and back.
QColor Väri(std::int32_t arvo);

// The angle shown: turned by 180 degrees while the hover turn is on.
std::int32_t Näytettävä_kulma(std::int32_t kulma, bool käännetty);

// The square walk's square size for an angle 1..359 off the axes (0 when
// the angle is on an axis or outside 0..359).
double Neliön_koko(std::int32_t kulma);

// The shaded frame at the angle as shown; an angle outside 0..359 draws
// nothing. twips_per_pikseli sets the line step of the axis angles.
void Piirrä_varjostettu_kehys(platform::Bitmap& kuva, std::int32_t kulma, std::int32_t väri,
                              double twips_per_pikseli_x, double twips_per_pikseli_y);
// Directions 1..4 for 0, 90, 180 and 270 degrees.
void Piirrä_suora_varjostus(platform::Bitmap& kuva, std::int16_t suunta, std::int32_t väri,
                            double twips_per_pikseli_x, double twips_per_pikseli_y);

// The bar's place in pixels of the top work picture.
struct Palkin_mitat {
  std::int32_t L = 0, T = 0;
  std::int32_t a = 0;  // thickness
  std::int32_t b = 0;  // length
  std::int32_t c = 0;  // bevel
  std::int32_t n = 0;  // inner length that the value fills
  bool operator==(const Palkin_mitat&) const = default;
};
struct Palkin_asetukset {
  float Vasen = 0.11f, Ylä = 0.75f, Paksuus = 0.15f, Pituus = 0.85f;
  std::int32_t Suunta = 1;  // 1 horizontal, any other vertical
  std::int32_t Väri = 0x00C000;
  std::int16_t Arvo = 0;
};
// Inner size of the top picture in twips and the screen's twips per pixel.
Palkin_mitat Palkin_mitat_laske(const Palkin_asetukset& asetukset, double sisäleveys, double sisäkorkeus,
                                double tx, double ty);
void Piirrä_palkki(platform::Bitmap& kuva, const Palkin_asetukset& asetukset, double sisäleveys,
                   double sisäkorkeus, double tx, double ty);

}  // namespace Näppäimen_piirto
