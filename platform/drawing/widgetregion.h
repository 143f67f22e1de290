#pragma once
// Giving a window or a child control its shape.
#include "platform/drawing/region.h"

class QWidget;

namespace platform {

// SetWindowRgn: the widget shows only the region (pixels of the widget).
// nullptr, or an empty region, gives the whole rectangle back: an empty
// shape would make the window vanish with no way to reach it.
void setWidgetRegion(QWidget& widget, const Region* region);

}  // namespace platform
