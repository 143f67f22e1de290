#pragma once
// The desktop's sound server (PulseAudio, or PipeWire in its place), asked
// afresh at every use: nothing of a connection is kept, so a server that
// went away and came back serves the next play or recording again. A
// server is never started from here.
#include <QByteArray>
#include <functional>
#include <optional>

namespace platform::sound::pulse {

struct ServerDevices {
  int outputs = 0;  // sinks
  int inputs = 0;   // sources that are not a sink's monitor
  // The input to record from: the default source when it is an input, else
  // the first input; empty when there is none.
  QByteArray recordSource;
};

// The running server's devices; nothing when no server answers within
// timeoutMs.
std::optional<ServerDevices> askServer(int timeoutMs = 1000);

// Keeps one paused, short-buffered stream on the server's default output
// while the program runs (connected again when the server restarted). A
// sink that renders ahead in long blocks while nobody plays (a null sink,
// some drivers) then wakes at once for a new play instead of up to two
// seconds later; a paused stream keeps no device from sleeping.
void keepOutputAwake();

// The name the programs' streams carry in the server's lists.
QByteArray clientName();

// Runs f on the event thread, from a stream's worker thread. The first call
// (or prepareEventThread) must come from the event thread.
void prepareEventThread();
void toEventThread(std::function<void()> f);

}  // namespace platform::sound::pulse
