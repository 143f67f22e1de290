#pragma once
// Frame: a captioned border that holds other controls (they are placed in
// twips within it) and groups its option buttons.
#include "platform/forms/control.h"

namespace platform {

class PaintedWidget;

class Frame : public Control {
public:
  explicit Frame(Visual& container);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

private:
  void draw(QPainter& painter);
  PaintedWidget* view_;
  QString caption_;
  int borderStyle_ = 1;
};

}  // namespace platform
