#pragma once
// A plain widget whose drawing belongs to the control that owns it. It
// takes the mouse events it gets, so that they do not reach the control's
// container as well.
#include <QWidget>
#include <functional>

namespace platform {

class PaintedWidget : public QWidget {
public:
  explicit PaintedWidget(QWidget* parent) : QWidget(parent) {}
  std::function<void(QPainter&)> paint;
  std::function<void()> resized;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace platform
