#pragma once
// Plain colours the drawing tests paint and read back.
#include <QColor>

namespace platform::testcolours {
inline const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255),
    yellow(255, 255, 0);
}  // namespace platform::testcolours
