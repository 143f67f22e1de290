#pragma once
// The operating system's timers with a callback (SetTimer/KillTimer): each
// has a non-zero identifier; the callback gets it at every expiry.
#include <functional>

namespace platform {

using TimerCallback = std::function<void(int timerId)>;

// Starts a timer; returns its identifier (never 0).
int SetTimer(int milliseconds, TimerCallback callback);
// True when the timer existed.
bool KillTimer(int timerId);
bool timerRunning(int timerId);
// Raises a timer's callback as an expiry does (tests).
bool fireTimer(int timerId);

}  // namespace platform
