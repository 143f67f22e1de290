/*
 * Reads numbers, flags and colours from the text of skin entries, giving 0 or a limit value where
 * the text holds no usable number. The other readers build on Luku, which takes the leading number
 * of a text. Tulkitse_väri tries the colour notations in a fixed order and falls back to a plain
 * whole number.
 */
#include "textbook/skin/SkinModule1_luvut.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <array>
#include <cmath>
#include <limits>

namespace SkinModule1 {

using platform::vb::LCase;
using platform::vb::Trim;

double Luku(const QString& arvo) {
  try {
    return platform::vb::Val(arvo);
  } catch (const platform::RuntimeError&) {
    return 0;
  }
}

std::int32_t Kokonaisluku(const QString& arvo) {
  const double luku = std::nearbyint(Luku(arvo));  // the default mode rounds halves to even
  // Limited before the cast, because converting a double outside the range of the integer type is
  // undefined.
  if (luku >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (luku <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(luku);
}

bool Lippu(const QString& arvo) { return Luku(arvo) != 0; }

std::int32_t Palettiväri(int indeksi) {
  static constexpr std::array<std::int32_t, 16> Paletti = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  return indeksi >= 0 && indeksi < 16 ? Paletti[static_cast<std::size_t>(indeksi)] : 0;
}

namespace {

// A whole number in its shortest decimal form: digits, a leading minus, no
// leading zero.
bool On_lyhin_kokonaisluku(const QString& arvo) {
  if (arvo.isEmpty()) return false;
  int alku = arvo.front() == u'-' ? 1 : 0;
  if (alku == arvo.size()) return false;
  for (int i = alku; i < arvo.size(); ++i)
    if (arvo[i] < u'0' || arvo[i] > u'9') return false;
  // "007" and "-0" are not the shortest form and so never select a palette entry.
  if (arvo[alku] == u'0' && arvo.size() - alku > 1) return false;
  return !(alku == 1 && arvo == QStringLiteral("-0"));
}

std::int32_t Osa(const QString& osa) {
  std::int32_t arvo = Kokonaisluku(osa);
  if (arvo > 255) arvo = 255;
  if (arvo < 0) arvo = 0;  // a negative part would borrow from its neighbour
  return arvo;
}

}  // namespace

// The order is hexadecimal, whole number, three parts, then whatever number the text starts with.
// "12" picks from the palette, while "16" is the colour number 16.
std::int32_t Tulkitse_väri(const QString& arvo) {
  if (LCase(Trim(arvo.left(2))) == u"&h") return Kokonaisluku(arvo);
  if (On_lyhin_kokonaisluku(arvo)) {
    // A whole number outside the palette is taken as a colour number.
    const std::int32_t indeksi = Kokonaisluku(arvo);
    return indeksi >= 0 && indeksi < 16 ? Palettiväri(indeksi) : indeksi;
  }
  // Blanks at either end rule out the three-part form. "255,128,0" gives 255 + 256 * 128 + 0 =
  // 33023.
  if (arvo == Trim(arvo)) {
    const QStringList osat = arvo.split(u',');
    if (osat.size() == 3) return Osa(osat[0]) + 256 * Osa(osat[1]) + 65536 * Osa(osat[2]);
  }
  return Kokonaisluku(arvo);
}

}  // namespace SkinModule1
