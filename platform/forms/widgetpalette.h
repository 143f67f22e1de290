#pragma once
// Back and fore colours of a Qt widget from the &H00BBGGRR values.
#include <cstdint>

class QWidget;

namespace platform {

void applyColors(QWidget& widget, std::int32_t backColor, std::int32_t foreColor);

}  // namespace platform
