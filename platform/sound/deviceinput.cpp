/*
 * Records from a PulseAudio server through its blocking simple interface. A start opens a stream
 * and gives it to a detached thread, which reads short pieces and posts them to the event thread,
 * where the callback is run. A stop only marks the capture as cancelled and does not wait; the
 * thread notices between reads and frees the stream itself. Shared ownership of the capture and
 * the link lets the thread and posted pieces outlast the input object.
 */
#include "platform/sound/deviceinput.h"

#include "platform/sound/pulseserver.h"

#include <memory>
#include <mutex>
#include <pulse/simple.h>
#include <thread>

namespace platform::sound {

namespace {

// A running capture, shared with its worker thread.
struct Capture {
  // Guards the flag, which stop sets while the worker thread reads it.
  std::mutex m;
  bool cancelled = false;
  bool isCancelled() {
    const std::lock_guard lock(m);
    return cancelled;
  }
};

// Data is handed over in pieces this long; a stop waits at most for one.
constexpr int pieceMs = 50;

class DeviceInput : public AudioInput {
public:
  explicit DeviceInput(QByteArray source) : source_(std::move(source)), link_(std::make_shared<Link>()) {
    pulse::prepareEventThread();
    link_->input = this;
  }
  ~DeviceInput() override {
    // Pieces already posted may run after this object is gone; the null pointer makes them drop
    // their data.
    link_->input = nullptr;
    stop();
  }
  bool supports(const RecordFormat& format) const override {
    return (format.bits == 8 || format.bits == 16) && format.channels >= 1 && format.channels <= 2 &&
           format.sampleRate >= 1000 && format.sampleRate <= 192000;
  }
  bool start(const RecordFormat& format, std::function<void(const QByteArray&)> onData) override {
    stop();
    if (!supports(format)) return false;
    const pa_sample_spec spec{format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, std::uint32_t(format.sampleRate),
                              std::uint8_t(format.channels)};
    // Frames are counted first, so a piece holds whole frames: at 44100 Hz, 16 bits and mono, 2205
    // frames of 2 bytes make 4410 bytes.
    const std::uint32_t pieceBytes = std::uint32_t(format.sampleRate * pieceMs / 1000 * format.bytesPerFrame());
    // A value of -1 leaves that setting to the server; the last field asks for fragments of one
    // piece.
    const pa_buffer_attr attr{std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), pieceBytes};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, pulse::clientName().constData(), PA_STREAM_RECORD,
                                      source_.isEmpty() ? nullptr : source_.constData(), "recording", &spec,
                                      nullptr, &attr, &error);
    if (!stream) return false;
    capture_ = std::make_shared<Capture>();
    link_->onData = std::move(onData);
    // The thread holds the shared parts but not this object, which may be destroyed while a read
    // is blocking.
    std::thread([stream, pieceBytes, capture = capture_, link = link_] {
      int error = 0;
      while (!capture->isCancelled()) {
        QByteArray piece(qsizetype(pieceBytes), Qt::Uninitialized);
        if (pa_simple_read(stream, piece.data(), size_t(piece.size()), &error) < 0) break;
        pulse::toEventThread([capture, link, piece] {
          // A piece queued before a restart belongs to the older capture; comparing the two keeps
          // it from reaching the new callback.
          if (link->input && link->input->capture_ == capture && !capture->isCancelled()) link->onData(piece);
        });
      }
      pa_simple_free(stream);
    }).detach();
    return true;
  }
  void stop() override {
    if (!capture_) return;
    {
      const std::lock_guard lock(capture_->m);
      capture_->cancelled = true;
    }
    capture_.reset();
  }

private:
  struct Link {
    DeviceInput* input = nullptr;
    std::function<void(const QByteArray&)> onData;
  };

  QByteArray source_;
  std::shared_ptr<Link> link_;
  std::shared_ptr<Capture> capture_;
};

class DeviceInputs : public AudioInputs {
public:
  std::unique_ptr<AudioInput> openDefault() override {
    const auto devices = pulse::askServer();
    // A server that gives no answer counts the same as a machine without inputs.
    if (!devices || devices->inputs <= 0) return nullptr;
    return std::make_unique<DeviceInput>(devices->recordSource);
  }
};

}  // namespace

AudioInputs& deviceAudioInputs() {
  static DeviceInputs inputs;
  return inputs;
}

}  // namespace platform::sound
