/*
 * Runs a Qt timer from an interval and an enabled flag: either setter ends in apply(), which
 * starts or stops it, and expiries reach the handler through fire().
 */
#include "platform/forms/timer.h"

#include "platform/forms/form.h"

namespace platform {

TimerControl::TimerControl(Visual& owner) : form_(owner.form()) {
  if (form_) form_->registerTimer(this);
  QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

TimerControl::~TimerControl() {
  if (form_) form_->unregisterTimer(this);
}

void TimerControl::setInterval(int milliseconds) {
  interval_ = milliseconds;
  apply();
}

void TimerControl::setEnabled(bool enabled) {
  enabled_ = enabled;
  apply();
}

// While the form is unloading this only stops the timer, whatever the two properties say.
void TimerControl::apply() {
  // Setting either property starts the count again, as the runtime does.
  if (enabled_ && interval_ > 0 && !(form_ && form_->unloading())) timer_.start(interval_);
  else timer_.stop();
}

void TimerControl::fire() {
  if (Timer) Timer();
}

}  // namespace platform
