#pragma once
// Acting inside a modal window, as a pupil does while the window's own event
// loop runs: the test's step is queued before the call that shows the window.
#include <functional>

namespace platform {
class Form;
}

namespace testsupport {

// Runs `act` once the window that `find` gives has finished its load and its
// modal show runs; tries every `stepMs` milliseconds, `tries` times. `eachTry`
// runs before each look (closing a help window that shows over it, say).
void whenModalOpen(std::function<platform::Form*()> find, std::function<void(platform::Form&)> act,
                   int tries = 500, int stepMs = 10, std::function<void()> eachTry = {});

}  // namespace testsupport
