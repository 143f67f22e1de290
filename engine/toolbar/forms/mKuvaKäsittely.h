#pragma once
// Picture effects on the last decoded JPEG (mKuvaPaketti::Kuvapuskuri):
// lighten and darken a rectangle, plainly or with a linear gradient, tint a
// vertical band, and draw the buffer into a control. Lindro also reads the
// exercises' background picture names at start-up and tiles pattern
// backgrounds.
#include <QString>
#include <cstdint>
#include <vector>

class Kuvakohde;
namespace platform {
class PictureBox;
}

struct KuvaNimiTietue {
  std::int16_t Harjoitusnumero = 0;
  QString Kuvanimi;  // without ".jpg"
  bool operator==(const KuvaNimiTietue&) const = default;
};

namespace mKuvaKäsittely {

// Rectangles are inclusive, from the top left; -1 stands for the picture's
// edge. A strength above 1 (up to 100) is a percentage.
void Vaalenna_alue(float voimakkuus, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
void Tummenna_alue(float voimakkuus, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
// Directions: 1 strongest in the first column, 2 in the last, 3 in the
// first row, 4 in the last.
void Vaalenna_liukuvasti(float alku, float loppu, std::int16_t suunta, std::int32_t x0, std::int32_t y0,
                         std::int32_t x1, std::int32_t y1);
void Tummenna_liukuvasti(float alku, float loppu, std::int16_t suunta, std::int32_t x0, std::int32_t y0,
                         std::int32_t x1, std::int32_t y1);
// A band from alku to alku + leveys (fractions of the width) over the whole
// height; a negative strength darkens; soft edges (-1) add fades and shadows.
void Sävytä_alue(float alku, float leveys, float voimakkuus, std::int16_t pehmeät_reunat);
// The buffer into a picture box (stretched over it), an image (own size)
// or a memory picture (stretched).
void Piirrä_kuva(Kuvakohde& kohde);
void Piirrä_kuva(platform::PictureBox& kohde);

// Data + Kielitunnus + "kuv.qvd": the background picture name of each
// exercise, read once at start-up (a missing list ends the program).
inline std::vector<KuvaNimiTietue> Kuvanimet;
void Lue_kuvanimet();
// The same from lines already deciphered; the part after the last line
// break is left out by the caller's split.
void Lue_kuvanimirivit(const QStringList& rivit);
// Covers the box with pattern numero (or nimi) of Kuvat + "pin.kiz"; false
// when the pattern was not there.
bool Laatoita_tausta(platform::PictureBox& laatikko, std::int16_t& numero, QString& nimi);
bool Laatoita_tausta(platform::PictureBox& laatikko, std::int16_t numero);

inline void Nollaa() { Kuvanimet.clear(); }

}  // namespace mKuvaKäsittely
