/*
 * Plays items as pure bookkeeping on a SoundClock: position is computed from timestamps, and one
 * scheduled call marks the end. Pausing or stopping withdraws that call, and resuming schedules it
 * for the remaining time. Tickets are also listed in the shared state, so a dying backend can
 * cancel them for channels that outlive it.
 */
#include "platform/sound/silentoutput.h"

#include <algorithm>

namespace platform::sound {

SilentChannel::~SilentChannel() { cancelEnd(); }

void SilentChannel::start(PlayItem item) {
  if (!backendAlive()) return;
  cancelEnd();
  item_ = std::move(item);
  active_ = true;
  paused_ = false;
  startedAt_ = clock_.nowMs();
  pausedTotal_ = 0;
  frozenMs_ = 0;
  scheduleEnd();
}

void SilentChannel::pause() {
  if (!backendAlive() || !active_ || paused_) return;
  pausedAt_ = clock_.nowMs();
  paused_ = true;
  cancelEnd();
}

void SilentChannel::resume() {
  if (!backendAlive() || !active_ || !paused_) return;
  pausedTotal_ += clock_.nowMs() - pausedAt_;
  paused_ = false;
  scheduleEnd();
}

void SilentChannel::stop() {
  if (!backendAlive()) return;
  // Must precede clearing active_, since playedMs returns the frozen value for an inactive
  // channel.
  if (active_) frozenMs_ = playedMs();
  active_ = false;
  paused_ = false;
  cancelEnd();
}

qint64 SilentChannel::playedMs() const {
  if (!active_ || !backendAlive()) return frozenMs_;
  const qint64 now = paused_ ? pausedAt_ : clock_.nowMs();
  // Started at 1000, paused from 1200 to 1500, asked at 1700: 1700 - 1000 - 300 = 400 ms.
  return std::clamp<qint64>(now - startedAt_ - pausedTotal_, 0, item_.durationMs());
}

void SilentChannel::scheduleEnd() {
  ticket_ = clock_.callAfter(item_.durationMs() - playedMs(), [this] {
    // All state is settled before reachedEnd, so a listener may start the next item from there.
    backend_->pendingCalls.erase(ticket_);
    ticket_ = 0;
    frozenMs_ = item_.durationMs();
    active_ = false;
    reachedEnd();
  });
  backend_->pendingCalls.insert(ticket_);
}

void SilentChannel::cancelEnd() {
  if (ticket_ != 0 && backendAlive()) clock_.cancel(ticket_);
  backend_->pendingCalls.erase(ticket_);
  ticket_ = 0;
}

void SilentChannel::reachedEnd() { notifyFinished(); }

std::unique_ptr<OutputChannel> SilentOutput::openChannel(const QString&) {
  return std::make_unique<SilentChannel>(clock_, state_);
}

SilentOutput::~SilentOutput() {
  for (const int ticket : state_->pendingCalls) clock_.cancel(ticket);
  state_->pendingCalls.clear();
  state_->alive = false;
}

}  // namespace platform::sound
