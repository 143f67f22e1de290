#pragma once
// The backend of a machine without a sound device: nothing is heard, but each
// item takes its duration on the clock and then finishes, so the programs'
// players and queues go on as with sound.
#include "platform/sound/soundclock.h"
#include "platform/sound/soundoutput.h"

#include <memory>
#include <set>

namespace platform::sound {

// Shared by a silent backend and its channels: whether the backend still
// exists, and the end calls its channels have waiting on the clock.
struct SilentBackendState {
  bool alive = true;
  std::set<int> pendingCalls;
};

// A channel may outlive its backend (a program-wide player in tests): once
// the backend is gone, it does nothing. The clock must outlive the backend.
class SilentChannel : public OutputChannel {
public:
  explicit SilentChannel(SoundClock& clock, std::shared_ptr<SilentBackendState> backend = nullptr)
      : clock_(clock), backend_(backend ? std::move(backend) : std::make_shared<SilentBackendState>()) {}
  ~SilentChannel() override;
  void start(PlayItem item) override;
  void pause() override;
  void resume() override;
  void stop() override;
  qint64 playedMs() const override;

protected:
  const PlayItem& item() const { return item_; }
  bool backendAlive() const { return backend_->alive; }
  virtual void reachedEnd();

private:
  void scheduleEnd();
  void cancelEnd();

  SoundClock& clock_;
  std::shared_ptr<SilentBackendState> backend_;
  PlayItem item_;
  bool active_ = false;
  bool paused_ = false;
  qint64 startedAt_ = 0;
  qint64 pausedAt_ = 0;
  qint64 pausedTotal_ = 0;
  qint64 frozenMs_ = 0;  // what was heard when the item ended or stopped
  int ticket_ = 0;
};

class SilentOutput : public OutputBackend {
public:
  explicit SilentOutput(SoundClock& clock = steadySoundClock()) : clock_(clock) {}
  // Cancels the channels' waiting calls while the clock is still there.
  ~SilentOutput() override;
  QString name() const override { return QStringLiteral("silent"); }
  std::unique_ptr<OutputChannel> openChannel(const QString& channelName) override;

protected:
  SoundClock& clock() const { return clock_; }
  std::shared_ptr<SilentBackendState> state() const { return state_; }

private:
  SoundClock& clock_;
  std::shared_ptr<SilentBackendState> state_ = std::make_shared<SilentBackendState>();
};

}  // namespace platform::sound
