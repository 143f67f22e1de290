#pragma once
// Tests: a window receiver on a thread of its own, since a sender in the
// test's thread blocks until the reply comes. Records what arrived.
#include "platform/ipc/windowreceiver.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <atomic>
#include <future>
#include <vector>

namespace ipctesting {

class ReceiverThread : public QThread {
public:
  explicit ReceiverThread(std::uint32_t tag, QString title = QStringLiteral("Orvi-ohjelmat Tarmelo"))
      : tag_(tag), title_(std::move(title)) {
    auto ready = ready_.get_future();
    start();
    listening_ = ready.get();
  }
  ~ReceiverThread() override { stop(); }

  // Stops listening and ends the thread (the window is gone).
  void stop() {
    quit();
    wait();
  }
  bool listening() const { return listening_; }
  // Copy data of each command, in order of arrival.
  std::vector<QByteArray> commands() const {
    QMutexLocker lock(&mutex_);
    return commands_;
  }
  int frontRequests() const { return front_; }
  // The receiver handles nothing and answers late: a hung window.
  void hang(int milliseconds) { hangMs_ = milliseconds; }

protected:
  void run() override {
    platform::WindowReceiver receiver(tag_);
    receiver.setWindowTitle(title_);
    receiver.setCommandHandler([this](const QByteArray& data) {
      if (hangMs_ > 0) QThread::msleep(static_cast<unsigned long>(hangMs_.load()));
      QMutexLocker lock(&mutex_);
      commands_.push_back(data);
    });
    receiver.setFrontHandler([this] { ++front_; });
    const bool ok = receiver.listen();
    ready_.set_value(ok);
    if (ok) exec();
  }

private:
  std::uint32_t tag_;
  QString title_;
  std::promise<bool> ready_;
  bool listening_ = false;
  mutable QMutex mutex_;
  std::vector<QByteArray> commands_;
  std::atomic<int> front_{0};
  std::atomic<int> hangMs_{0};
};

}  // namespace ipctesting
