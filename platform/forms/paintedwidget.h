#pragma once
// A plain widget whose drawing belongs to the control that owns it.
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
};

}  // namespace platform
