#include "platform/sound/deviceoutput.h"

#include "platform/sound/pulseserver.h"
#include "platform/sound/silentoutput.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pulse/simple.h>
#include <thread>
#include <vector>

namespace platform::sound {

namespace {

qint64 steadyNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// One item on its way to the server: the samples, the channel's wishes and
// what the worker has made of them.
struct Play {
  std::shared_ptr<const PcmAudio> pcm;
  QByteArray client;
  std::atomic<double> volume{1.0};
  std::mutex m;
  std::condition_variable wake;
  bool cancelled = false;
  bool paused = false;
  // Progress, under m: what was heard at measuredAt (below 0 before the
  // first sample is heard), what was written, and whether sound is flowing.
  qint64 heardMs = 0;
  qint64 measuredAt = 0;
  qint64 writtenMs = 0;
  bool flowing = false;
};

enum class Outcome { NoServer, Lost, PlayedOut, Cancelled };

// The stream's buffer: short, so a play is heard at once and stops at once.
constexpr int chunkMs = 25;
constexpr int bufferChunks = 6;

// The server was found to have an output when the play began.
Outcome playOnServer(Play& p) {
  pulse::keepOutputAwake();
  const PcmAudio& audio = *p.pcm;
  const int channels = std::max(1, audio.format.channels);
  const int rate = audio.format.sampleRate;
  const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(rate), std::uint8_t(channels)};
  const std::size_t chunkFrames = std::size_t(std::max(1, rate * chunkMs / 1000));
  const std::uint32_t chunkBytes = std::uint32_t(chunkFrames * std::size_t(channels) * 2);
  const pa_buffer_attr attr{std::uint32_t(-1), chunkBytes * bufferChunks, chunkBytes, chunkBytes, std::uint32_t(-1)};
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, p.client.constData(), PA_STREAM_PLAYBACK, nullptr, "clip", &spec,
                                    nullptr, &attr, &error);
  if (!stream) return Outcome::NoServer;

  const std::size_t total = audio.samples.size() / std::size_t(channels);
  const auto toMs = [rate](std::size_t frames) { return qint64(frames) * 1000 / rate; };
  const auto heardNow = [&](std::size_t cursor) {
    const pa_usec_t latency = pa_simple_get_latency(stream, &error);
    return toMs(cursor) - (latency == pa_usec_t(-1) ? 0 : qint64(latency / 1000));
  };
  std::size_t cursor = 0;
  std::vector<std::int16_t> chunk;
  Outcome outcome = Outcome::PlayedOut;
  for (;;) {
    std::unique_lock lock(p.m);
    if (p.paused && !p.cancelled) {
      // What is waiting in the server is dropped; resuming goes on from
      // what was heard.
      lock.unlock();
      const qint64 heard = std::max<qint64>(0, heardNow(cursor));
      pa_simple_flush(stream, &error);
      cursor = std::min(total, std::size_t(heard * rate / 1000));
      lock.lock();
      p.heardMs = toMs(cursor);
      p.writtenMs = toMs(cursor);
      p.flowing = false;
      p.wake.wait(lock, [&] { return !p.paused || p.cancelled; });
    }
    if (p.cancelled) {
      outcome = Outcome::Cancelled;
      break;
    }
    lock.unlock();
    if (cursor >= total) break;
    const std::size_t frames = std::min(chunkFrames, total - cursor);
    const double volume = p.volume.load();
    const auto* from = audio.samples.data() + cursor * std::size_t(channels);
    chunk.assign(from, from + frames * std::size_t(channels));
    if (volume < 1.0)
      for (auto& sample : chunk) sample = std::int16_t(sample * volume);
    if (pa_simple_write(stream, chunk.data(), chunk.size() * 2, &error) < 0) {
      outcome = Outcome::Lost;
      break;
    }
    cursor += frames;
    const qint64 heard = heardNow(cursor);
    lock.lock();
    p.writtenMs = toMs(cursor);
    p.heardMs = heard;
    p.measuredAt = steadyNowMs();
    p.flowing = true;
  }
  if (outcome == Outcome::PlayedOut && pa_simple_drain(stream, &error) < 0) outcome = Outcome::Lost;
  if (outcome == Outcome::Cancelled) pa_simple_flush(stream, &error);
  pa_simple_free(stream);
  return outcome;
}

class DeviceChannel : public OutputChannel {
public:
  explicit DeviceChannel(SoundClock& clock) : silent_(clock), link_(std::make_shared<Link>(Link{this})) {
    pulse::prepareEventThread();
    silent_.setFinishedCallback([this] { notifyFinished(); });
  }
  ~DeviceChannel() override {
    link_->channel = nullptr;
    silent_.setFinishedCallback({});
    stop();
  }

  void start(PlayItem item) override {
    stop();
    item_ = std::move(item);
    ended_ = false;
    heardMs_ = 0;
    // Asked at every play: a server that went away plays nothing, one that
    // came back plays again. A local server answers in a few milliseconds.
    const auto devices = pulse::askServer(300);
    if (!item_.pcm || item_.pcm->samples.empty() || item_.pcm->format.sampleRate <= 0 || !devices ||
        devices->outputs <= 0) {
      startSilently();
      return;
    }
    play_ = std::make_shared<Play>();
    play_->pcm = item_.pcm;
    play_->client = pulse::clientName();
    play_->volume = volume();
    std::thread([play = play_, link = link_] {
      const Outcome outcome = playOnServer(*play);
      pulse::toEventThread([play, link, outcome] {
        if (link->channel && link->channel->play_ == play) link->channel->ended(outcome);
      });
    }).detach();
  }
  void pause() override {
    if (onSilent_) silent_.pause();
    if (!play_ || paused_) return;
    frozenMs_ = playedMs();
    paused_ = true;
    const std::lock_guard lock(play_->m);
    play_->paused = true;
    play_->wake.notify_all();
  }
  void resume() override {
    if (onSilent_) silent_.resume();
    if (!play_ || !paused_) return;
    paused_ = false;
    const std::lock_guard lock(play_->m);
    play_->paused = false;
    play_->heardMs = frozenMs_;
    play_->flowing = false;
    play_->wake.notify_all();
  }
  void stop() override {
    if (play_) {
      heardMs_ = playedMs();
      const std::lock_guard lock(play_->m);
      play_->cancelled = true;
      play_->wake.notify_all();
    }
    play_.reset();
    paused_ = false;
    silent_.stop();
    onSilent_ = false;
  }
  qint64 playedMs() const override {
    if (onSilent_) return silent_.playedMs();
    if (ended_) return item_.durationMs();
    if (!play_) return heardMs_;
    if (paused_) return frozenMs_;
    const std::lock_guard lock(play_->m);
    qint64 heard = play_->heardMs;
    if (play_->flowing) heard = std::min(play_->writtenMs, heard + steadyNowMs() - play_->measuredAt);
    return std::clamp<qint64>(heard, 0, item_.durationMs());
  }

protected:
  void volumeChanged() override {
    if (play_) play_->volume = volume();
  }

private:
  struct Link {
    DeviceChannel* channel;
  };

  void startSilently() {
    onSilent_ = true;
    silent_.start(item_);
  }

  void ended(Outcome outcome) {
    if (outcome == Outcome::Cancelled) return;
    play_.reset();
    if (outcome == Outcome::NoServer) {
      // No server to hear it: the item keeps its time silently.
      startSilently();
      if (paused_) silent_.pause();
      return;
    }
    // Played out, or the server went away: the item counts as played.
    ended_ = true;
    paused_ = false;
    notifyFinished();
  }

  SilentChannel silent_;
  std::shared_ptr<Link> link_;
  bool onSilent_ = false;
  PlayItem item_;
  std::shared_ptr<Play> play_;
  bool paused_ = false;
  bool ended_ = false;
  qint64 frozenMs_ = 0;
  qint64 heardMs_ = 0;
};

}  // namespace

std::unique_ptr<OutputChannel> DeviceOutput::openChannel(const QString&) {
  return std::make_unique<DeviceChannel>(clock_);
}

}  // namespace platform::sound
