#include "platform/forms/widgetpalette.h"

#include "platform/forms/vbcolor.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void applyColors(QWidget& widget, std::int32_t backColor, std::int32_t foreColor) {
  QPalette palette = widget.palette();
  const QColor back = colorFromRgbValue(backColor), fore = colorFromRgbValue(foreColor);
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, fore);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace platform
