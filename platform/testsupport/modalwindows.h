#pragma once
// Acting inside a modal window, as a pupil does while the window's own event
// loop runs: the test's step is queued before the call that shows the window.
#include <functional>
#include <memory>

class QWidget;

namespace platform {
class Form;
}

namespace testsupport {

// Runs `act` once the window that `find` gives has finished its load and its
// modal show runs; tries every `stepMs` milliseconds, `tries` times. `eachTry`
// runs before each look (closing a help window that shows over it, say).
void whenModalOpen(std::function<platform::Form*()> find, std::function<void(platform::Form&)> act,
                   int tries = 500, int stepMs = 10, std::function<void()> eachTry = {});

// The same for a modal window that is no form (Qt's print dialog): `act`
// runs once the widget `find` gives is up as the application's modal one.
void whenDialogOpen(std::function<QWidget*()> find, std::function<void(QWidget&)> act, int tries = 500,
                    int stepMs = 10);

}  // namespace testsupport

namespace testsupport {

// While it lives, every modal show of the window that `find` gives gets
// `act`, as a pupil who always answers the same way (the window's show runs
// a loop of its own, so a step queued beforehand is how a test reaches it).
// `act` closes the window; one that stays open is acted on again.
class ModalAnswerer {
public:
  ModalAnswerer(std::function<platform::Form*()> find, std::function<void(platform::Form&)> act, int stepMs = 5);
  ~ModalAnswerer();
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  // How many shows it answered.
  int answered() const { return answered_; }

private:
  struct Timer;
  std::unique_ptr<Timer> timer_;
  int answered_ = 0;
};

}  // namespace testsupport
