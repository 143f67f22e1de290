#pragma once
// Colours as the programs store them: &H00BBGGRR values. Values with the high
// bit set (&H800000nn) name a system colour by its index, as the runtime's
// "button face" and "window text" do; they map to a fixed classic palette.
#include <QColor>
#include <cstdint>

namespace platform {

QColor colorFromRgbValue(std::int32_t value);
// Always a plain &H00BBGGRR value (alpha dropped).
std::int32_t rgbValueFromColor(const QColor& color);
// RGB(r, g, b) as the runtime builds it (each part cut to 0..255).
std::int32_t RGB(int red, int green, int blue);

}  // namespace platform
