#include "platform/drawing/colorvalue.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The system colours by index (COLOR_SCROLLBAR = 0 ... COLOR_INFOBK = 24),
// in the light scheme the programs were designed on.
constexpr std::array<QRgb, 25> systemColors = {
    0xFFC8C8C8,  // scroll bar
    0xFF3A6EA5,  // desktop
    0xFF0A246A,  // active caption
    0xFF808080,  // inactive caption
    0xFFF0F0F0,  // menu
    0xFFFFFFFF,  // window background
    0xFF000000,  // window frame
    0xFF000000,  // menu text
    0xFF000000,  // window text
    0xFFFFFFFF,  // caption text
    0xFFD4D0C8,  // active border
    0xFFD4D0C8,  // inactive border
    0xFF808080,  // application workspace
    0xFF3399FF,  // highlight
    0xFFFFFFFF,  // highlight text
    0xFFF0F0F0,  // button face
    0xFFA0A0A0,  // button shadow
    0xFF6D6D6D,  // grey text
    0xFF000000,  // button text
    0xFFD4D0C8,  // inactive caption text
    0xFFFFFFFF,  // button highlight
    0xFF404040,  // 3D dark shadow
    0xFFE3E3E3,  // 3D light
    0xFF000000,  // tooltip text
    0xFFFFFFE1,  // tooltip background
};

}  // namespace

QColor colorFromRgbValue(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  if (bits & 0x80000000u) {
    const std::uint32_t index = bits & 0xFFu;
    return QColor::fromRgb(index < systemColors.size() ? systemColors[index] : 0xFF000000);
  }
  return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

std::int32_t rgbValueFromColor(const QColor& color) {
  const QRgb rgb = color.rgb();
  return std::int32_t(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

std::int32_t RGB(int red, int green, int blue) {
  auto part = [](int v) { return std::clamp(v, 0, 255); };
  return part(red) | (part(green) << 8) | (part(blue) << 16);
}

}  // namespace platform
