#pragma once
// How skin values are read as numbers and colours. Every skin value that
// stands for a number is read by its leading number (blanks anywhere are
// dropped, a comma ends the number, no number reads 0).
#include <QString>
#include <cstdint>

namespace SkinModule1 {

// The leading number of a skin value; 0 when it has none or does not fit
// 32 bits.
double Luku(const QString& arvo);
// The leading number rounded half to even to a whole number (32 bits;
// values beyond it saturate).
std::int32_t Kokonaisluku(const QString& arvo);
// The leading number as a flag: true for anything but 0.
bool Lippu(const QString& arvo);

// A colour value: "&H" hexadecimal, a plain palette index 0..15, three
// parts "r,g,b" (a part above 255 counts as 255), or any other number.
// The result is red + 256 green + 65536 blue, or a system colour with the
// top bit set.
std::int32_t Tulkitse_väri(const QString& arvo);
// The 16 colours of a plain palette index.
std::int32_t Palettiväri(int indeksi);

}  // namespace SkinModule1
