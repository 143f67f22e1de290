#include "platform/sound/deviceoutput.h"

#include "platform/sound/mediabackend.h"
#include "platform/sound/silentoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

#include <algorithm>
#include <memory>

namespace platform::sound {

namespace {

class DeviceChannel : public OutputChannel {
public:
  explicit DeviceChannel(SoundClock& clock) : silent_(clock) {
    silent_.setFinishedCallback([this] { notifyFinished(); });
  }
  ~DeviceChannel() override {
    silent_.setFinishedCallback({});
    stop();
  }

  void start(PlayItem item) override {
    stop();
    item_ = std::move(item);
    if (!item_.pcm || item_.pcm->samples.empty() || !startSink()) {
      releaseSink();
      onSilent_ = true;
      silent_.start(item_);
    }
  }
  void pause() override {
    if (onSilent_) silent_.pause();
    else if (sink_ && !ended_) sink_->suspend();
  }
  void resume() override {
    if (onSilent_) silent_.resume();
    else if (sink_ && !ended_) sink_->resume();
  }
  void stop() override {
    ++generation_;
    if (sink_) heardMs_ = playedMs();
    releaseSink();
    silent_.stop();
    onSilent_ = false;
  }
  qint64 playedMs() const override {
    if (onSilent_) return silent_.playedMs();
    if (!sink_ || ended_) return heardMs_;
    return std::clamp<qint64>(sink_->processedUSecs() / 1000, 0, item_.durationMs());
  }

protected:
  void volumeChanged() override {
    if (sink_) sink_->setVolume(volume());
  }

private:
  bool startSink() {
    QAudioFormat format;
    format.setSampleRate(item_.pcm->format.sampleRate);
    format.setChannelCount(item_.pcm->format.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    chooseMediaBackend();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return false;
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(reinterpret_cast<const char*>(item_.pcm->samples.data()),
                     qsizetype(item_.pcm->samples.size() * sizeof(std::int16_t)));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setVolume(volume());
    ended_ = false;
    heardMs_ = 0;
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State state) {
      // Idle with the buffer read out: everything was played. Stopped with
      // an error: the device went away; the item counts as played out.
      const bool playedOut = state == QAudio::IdleState && buffer_ && buffer_->atEnd();
      const bool failed = state == QAudio::StoppedState && sink_->error() != QAudio::NoError;
      if (!ended_ && (playedOut || failed)) {
        ended_ = true;
        heardMs_ = item_.durationMs();
        finishLater();
      }
    });
    sink_->start(buffer_.get());
    return sink_->error() == QAudio::NoError && sink_->state() != QAudio::StoppedState;
  }

  void releaseSink() {
    if (!sink_) return;
    sink_->disconnect();
    sink_->stop();
    // Released later: this may run inside the sink's own signal.
    sink_.release()->deleteLater();
    buffer_.release()->deleteLater();
  }

  // Not from inside the sink's own signal: the callback may start the next
  // item, which replaces this sink. A later start or stop cancels it.
  void finishLater() {
    QMetaObject::invokeMethod(
        &context_, [this, generation = generation_] {
          if (generation == generation_) notifyFinished();
        },
        Qt::QueuedConnection);
  }

  SilentChannel silent_;
  bool onSilent_ = false;
  PlayItem item_;
  QObject context_;  // queued calls die with the channel
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QAudioSink> sink_;
  bool ended_ = false;
  qint64 heardMs_ = 0;
  quint64 generation_ = 0;
};

}  // namespace

std::unique_ptr<OutputChannel> DeviceOutput::openChannel(const QString&) {
  return std::make_unique<DeviceChannel>(clock_);
}

}  // namespace platform::sound
