#pragma once
// Shape: rectangle, square, oval, circle, rounded rectangle or rounded
// square with a border and an optional fill. It takes no input.
#include "platform/forms/control.h"

namespace platform {

class PaintedWidget;

namespace shapekind {
constexpr int Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5;
}  // namespace shapekind

class Shape : public Control {
public:
  explicit Shape(Visual& container);

  int ShapeKind() const { return shape_; }
  void setShape(int shape);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int style);
  std::int32_t BorderColor() const { return borderColor_; }
  void setBorderColor(std::int32_t color);
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int width);
  int BorderStyle() const { return borderStyle_; }  // 0 transparent, 1 solid, 2.. dashes
  void setBorderStyle(int style);
  std::int32_t FillColor() const { return fillColor_; }
  void setFillColor(std::int32_t color);
  int FillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent
  void setFillStyle(int style);

  void copyPropertiesFrom(const Control& other) override;

private:
  void draw(QPainter& painter);
  PaintedWidget* view_;
  int shape_ = shapekind::Rectangle;
  int backStyle_ = 0;
  std::int32_t borderColor_ = 0;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  std::int32_t fillColor_ = 0;
  int fillStyle_ = 1;
};

}  // namespace platform
