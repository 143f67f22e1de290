/*
 * Wraps a QSlider that itself holds the value, range and steps, so the accessors pass straight
 * through and Qt's limits apply. One valueChanged handler serves code and user alike, choosing
 * Scroll during a drag and Change otherwise.
 */
#include "platform/forms/slider.h"

#include <QSlider>

namespace platform {

Slider::Slider(Visual& container) : Control(container, new QSlider(Qt::Horizontal, container.clientWidget())) {
  slider_ = static_cast<QSlider*>(widget());
  slider_->setRange(0, 10);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  QObject::connect(slider_, &QSlider::valueChanged, [this](int) {
    if (slider_->isSliderDown()) {
      if (Scroll) Scroll();
    } else if (Change) {
      Change();
    }
  });
  // Reports the end of a drag, even when the thumb is back where it started.
  QObject::connect(slider_, &QSlider::sliderReleased, [this] {
    if (Change) Change();
  });
}

int Slider::Value() const { return slider_->value(); }
// Qt clamps the value: 12 in the initial range 0 to 10 becomes 10. An unchanged value runs no
// Change.
void Slider::setValue(int value) { slider_->setValue(value); }
int Slider::Min() const { return slider_->minimum(); }
// Qt raises the maximum if needed, so 20 turns 0..10 into 20..20.
void Slider::setMin(int value) { slider_->setMinimum(value); }
int Slider::Max() const { return slider_->maximum(); }
void Slider::setMax(int value) { slider_->setMaximum(value); }
int Slider::SmallChange() const { return slider_->singleStep(); }
void Slider::setSmallChange(int step) { slider_->setSingleStep(step); }
int Slider::LargeChange() const { return slider_->pageStep(); }
void Slider::setLargeChange(int step) { slider_->setPageStep(step); }
int Slider::TickFrequency() const { return slider_->tickInterval(); }
void Slider::setTickFrequency(int frequency) { slider_->setTickInterval(frequency); }
int Slider::Orientation() const { return slider_->orientation() == Qt::Vertical ? 1 : 0; }
void Slider::setOrientation(int orientation) { slider_->setOrientation(orientation == 1 ? Qt::Vertical : Qt::Horizontal); }

}  // namespace platform
