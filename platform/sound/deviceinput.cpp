#include "platform/sound/deviceinput.h"

#include "platform/sound/mediabackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace platform::sound {

namespace {

QAudioFormat qtFormat(const RecordFormat& format) {
  QAudioFormat f;
  f.setSampleRate(format.sampleRate);
  f.setChannelCount(format.channels);
  f.setSampleFormat(format.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return f;
}

class DeviceInput : public AudioInput {
public:
  explicit DeviceInput(QAudioDevice device) : device_(std::move(device)) {}
  ~DeviceInput() override { stop(); }
  bool supports(const RecordFormat& format) const override {
    return (format.bits == 8 || format.bits == 16) && device_.isFormatSupported(qtFormat(format));
  }
  bool start(const RecordFormat& format, std::function<void(const QByteArray&)> onData) override {
    stop();
    if (!supports(format)) return false;
    source_ = std::make_unique<QAudioSource>(device_, qtFormat(format));
    QIODevice* io = source_->start();
    if (!io || source_->error() != QAudio::NoError) {
      source_.reset();
      return false;
    }
    QObject::connect(io, &QIODevice::readyRead, io, [io, onData = std::move(onData)] { onData(io->readAll()); });
    return true;
  }
  void stop() override {
    if (source_) source_->stop();
    source_.reset();
  }

private:
  QAudioDevice device_;
  std::unique_ptr<QAudioSource> source_;
};

class DeviceInputs : public AudioInputs {
public:
  std::unique_ptr<AudioInput> openDefault() override {
    chooseMediaBackend();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return nullptr;
    return std::make_unique<DeviceInput>(device);
  }
};

}  // namespace

AudioInputs& deviceAudioInputs() {
  static DeviceInputs inputs;
  return inputs;
}

}  // namespace platform::sound
