/*
 * Records from an audio input into memory and plays the bytes back through one output channel.
 * open() gets the input, setFormat() and record() start it, append() gathers its data up to the
 * time limit, and play() turns the bytes into samples for the channel. Without an open input the
 * commands answer InvalidDeviceId; recording_ and playing_ decide whether data and finished
 * callbacks still count.
 */
#include "platform/sound/voicerecorder.h"

#include "platform/sound/mcierrors.h"

#include <algorithm>

namespace platform::sound {

namespace {

// Recorded bytes as the players' 16-bit samples.
std::shared_ptr<const PcmAudio> toPcm(const QByteArray& bytes, const RecordFormat& format) {
  auto pcm = std::make_shared<PcmAudio>();
  pcm->format = {format.sampleRate, format.channels};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  if (format.bits == 8) {
    pcm->samples.reserve(size_t(bytes.size()));
    // 8-bit samples are unsigned with silence at 128: 128 becomes 0, 200 becomes 18432 and 0
    // becomes -32768.
    for (qsizetype i = 0; i < bytes.size(); ++i) pcm->samples.push_back(std::int16_t((int(data[i]) - 128) * 256));
  } else {
    const qsizetype n = bytes.size() / 2;
    pcm->samples.resize(size_t(n));
    // Low byte first: 0x34 0x12 becomes 0x1234. An odd last byte is dropped by the halving above.
    for (qsizetype i = 0; i < n; ++i) pcm->samples[size_t(i)] = std::int16_t(data[2 * i] | (data[2 * i + 1] << 8));
  }
  return pcm;
}

}  // namespace

VoiceRecorder::VoiceRecorder(AudioInputs& inputs, OutputBackend& output, qint64 limitMs, QObject* parent)
    : QObject(parent), inputs_(inputs), channel_(output.openChannel(QStringLiteral("recording"))),
      limitMs_(limitMs) {
  channel_->setFinishedCallback([this] {
    if (!playing_) return;
    playing_ = false;
    emit playbackDone();
  });
}

VoiceRecorder::~VoiceRecorder() {
  // The callback captures this and emits a signal, so it goes before the rest is torn down.
  channel_->setFinishedCallback({});
  close();
}

int VoiceRecorder::open() {
  close();
  input_ = inputs_.openDefault();
  return input_ ? mci::Ok : mci::DeviceNotInstalled;
}

int VoiceRecorder::setFormat(int bits, int sampleRate) {
  if (!input_) return mci::InvalidDeviceId;
  const RecordFormat wanted{bits, sampleRate, 1};
  // A refused format leaves the one set before in force, so callers can try several in turn.
  if (sampleRate <= 0 || !input_->supports(wanted)) return mci::WaveInputsUnsuitable;
  format_ = wanted;
  formatSet_ = true;
  return mci::Ok;
}

int VoiceRecorder::record() {
  if (!input_) return mci::InvalidDeviceId;
  stop();
  recorded_.clear();
  // Without a successful setFormat() the default format is used, provided the input takes it.
  if (!formatSet_ && input_->supports(format_)) formatSet_ = true;
  if (!formatSet_ || !input_->start(format_, [this](const QByteArray& data) { append(data); }))
    return mci::Hardware;
  recording_ = true;
  return mci::Ok;
}

void VoiceRecorder::append(const QByteArray& data) {
  if (!recording_) return;
  // 1000 ms of 8-bit mono at 22050 Hz is 22050 bytes. After 15000 bytes there is room for 7050,
  // and the rest of a second block of 15000 is cut off.
  const qint64 limitBytes = limitMs_ * format_.sampleRate / 1000 * format_.bytesPerFrame();
  const qint64 room = limitBytes - recorded_.size();
  recorded_.append(data.left(qsizetype(std::max<qint64>(0, room))));
  if (recorded_.size() >= limitBytes) {
    // Stopped before the signal, so a listener finds the recording ended and may play it at once.
    stop();
    emit limitReached();
  }
}

int VoiceRecorder::stop() {
  if (!input_) return mci::InvalidDeviceId;
  if (recording_) {
    // Cleared before the input stops, so data it still hands over is ignored by append().
    recording_ = false;
    input_->stop();
    // A partial frame at the end cannot be played.
    recorded_.truncate(recorded_.size() - recorded_.size() % format_.bytesPerFrame());
  }
  if (playing_) {
    playing_ = false;
    channel_->stop();
  }
  return mci::Ok;
}

int VoiceRecorder::play() {
  if (!input_) return mci::InvalidDeviceId;
  if (recording_) return mci::Ok;  // play pressed while recording does nothing
  PlayItem item;
  item.source = QStringLiteral("recording");
  item.pcm = toPcm(recorded_, format_);
  item.toMs = item.durationMs();
  // Set before the start, because the finished callback ignores an end that comes while this is
  // false.
  playing_ = true;
  channel_->start(std::move(item));
  return mci::Ok;
}

int VoiceRecorder::close() {
  if (!input_) return mci::InvalidDeviceId;
  stop();
  input_.reset();
  recorded_.clear();
  formatSet_ = false;
  format_ = {};
  return mci::Ok;
}

qint64 VoiceRecorder::recordedMs() const {
  if (format_.bytesPerFrame() <= 0) return 0;
  // 2205 bytes of 8-bit mono at 22050 Hz are 2205 frames, or 100 ms.
  return framesToMs(recorded_.size() / format_.bytesPerFrame(), format_.sampleRate);
}

}  // namespace platform::sound
