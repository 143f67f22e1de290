#include "platform/forms/widgetpalette.h"

#include "platform/forms/vbcolor.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void applyColors(QWidget& widget, std::int32_t backColor, std::int32_t foreColor) {
  QPalette palette = widget.palette();
  const QColor back = colorFromRgbValue(backColor), fore = colorFromRgbValue(foreColor);
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
  // A disabled control keeps its back colour but greys its text, so a
  // pupil sees which buttons do nothing.
  const QColor grey = colorFromRgbValue(vbcolor::GrayText);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, fore);
    palette.setColor(QPalette::Inactive, role, fore);
    palette.setColor(QPalette::Disabled, role, grey);
  }
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace platform
