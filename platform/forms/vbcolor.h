#pragma once
// Colours of forms and controls: &H00BBGGRR values (platform/drawing's
// colour conversions), and the system colours the designs default to.
#include "platform/drawing/colorvalue.h"

#include <cstdint>

namespace platform::vbcolor {

constexpr std::int32_t Black = 0, White = 0xFFFFFF, Red = 0xFF, Green = 0xFF00, Blue = 0xFF0000, Yellow = 0xFFFF;
constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000F),
                       WindowText = static_cast<std::int32_t>(0x80000008),
                       WindowBackground = static_cast<std::int32_t>(0x80000005),
                       ButtonText = static_cast<std::int32_t>(0x80000012),
                       ButtonShadow = static_cast<std::int32_t>(0x80000010),
                       GrayText = static_cast<std::int32_t>(0x80000011);

}  // namespace platform::vbcolor
