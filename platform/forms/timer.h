#pragma once
// The timer control: its Timer event runs every Interval milliseconds while
// Enabled (and Interval > 0). A form's timers stop when the form unloads.
#include <QString>
#include <QTimer>
#include <functional>

namespace platform {

class Form;
class Visual;

class TimerControl {
public:
  explicit TimerControl(Visual& owner);
  ~TimerControl();
  TimerControl(const TimerControl&) = delete;
  TimerControl& operator=(const TimerControl&) = delete;

  int Interval() const { return interval_; }
  void setInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  std::function<void()> Timer;

  // Raises the event as an expiry does (tests drive timers this way).
  void fire();
  bool running() const { return timer_.isActive(); }

private:
  void apply();
  Form* form_;
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
  QString tag_;
};

}  // namespace platform
