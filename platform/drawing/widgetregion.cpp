/*
 * Masks a widget to a region or removes its mask, then schedules a repaint either way.
 */
#include "platform/drawing/widgetregion.h"

#include <QWidget>

namespace platform {

void setWidgetRegion(QWidget& widget, const Region* region) {
  if (region == nullptr || region->isEmpty()) {
    widget.clearMask();
  } else {
    widget.setMask(region->qregion());
  }
  widget.update();
}

}  // namespace platform
