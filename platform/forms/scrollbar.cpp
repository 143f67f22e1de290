/*
 * Keeps value and range in its own fields and mirrors them into a QScrollBar. The user's moves
 * arrive through valueChanged and are mapped back by fromBar; changes by code go out through
 * syncBar, which raises syncing_ so that the bar's echo is not taken for a move by the user.
 */
#include "platform/forms/scrollbar.h"

#include "platform/runtime/runtimeerror.h"

#include <QScrollBar>
#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Visual& container, Qt::Orientation orientation)
    : Control(container, new QScrollBar(orientation, container.clientWidget())) {
  bar_ = static_cast<QScrollBar*>(widget());
  syncBar();
  QObject::connect(bar_, &QScrollBar::valueChanged, [this](int position) {
    if (syncing_) return;
    value_ = fromBar(position);
    if (bar_->isSliderDown()) {
      if (Scroll) Scroll();
    } else if (Change) {
      Change();
    }
  });
  // During a drag valueChanged runs only Scroll, so the release has to report Change.
  QObject::connect(bar_, &QScrollBar::sliderReleased, [this] {
    if (Change) Change();
  });
}

// The Qt bar always runs from low to high; a reversed range maps mirrored.
int ScrollBar::fromBar(int position) const { return min_ <= max_ ? position : min_ + max_ - position; }

// Setting the range can make the bar clamp its old position and signal it; without the flag that
// would overwrite value_ before it is sent. With min 100 and max 0, value 30 puts the bar at 70.
void ScrollBar::syncBar() {
  syncing_ = true;
  bar_->setRange(std::min(min_, max_), std::max(min_, max_));
  bar_->setSingleStep(smallChange_);
  bar_->setPageStep(largeChange_);
  bar_->setValue(min_ <= max_ ? value_ : min_ + max_ - value_);
  syncing_ = false;
}

void ScrollBar::setValue(int value) {
  if (value < std::min(min_, max_) || value > std::max(min_, max_)) throw RuntimeError(InvalidCall);
  if (value == value_) return;
  value_ = value;
  syncBar();
  if (Change) Change();
}

void ScrollBar::setMin(int value) {
  min_ = value;
  // A value left outside the new range moves to its nearest end, and only then does Change run.
  const int clamped = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  const bool changed = clamped != value_;
  value_ = clamped;
  syncBar();
  if (changed && Change) Change();
}

void ScrollBar::setMax(int value) {
  max_ = value;
  const int clamped = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  const bool changed = clamped != value_;
  value_ = clamped;
  syncBar();
  if (changed && Change) Change();
}

void ScrollBar::setSmallChange(int step) {
  smallChange_ = std::max(1, step);
  syncBar();
}

void ScrollBar::setLargeChange(int step) {
  largeChange_ = std::max(1, step);
  syncBar();
}

}  // namespace platform
