/*
 * Polls by timer for a window that runs modally and acts on it from inside that window's own event
 * loop. The two functions start a new single-shot timer after each miss, until they have acted
 * once or the tries run out; the answerer keeps one repeating timer for as long as it lives.
 */
#include "platform/testsupport/modalwindows.h"

#include "platform/forms/form.h"

#include <QApplication>
#include <QTimer>

namespace testsupport {

void whenModalOpen(std::function<platform::Form*()> find, std::function<void(platform::Form&)> act, int tries,
                   int stepMs, std::function<void()> eachTry) {
  // Captured by copy, since this function has returned before the timer fires.
  QTimer::singleShot(stepMs, [=] {
    if (eachTry) eachTry();
    platform::Form* form = find ? find() : nullptr;
    if (form && form->isModalRunning())
      act(*form);
    else if (tries > 0)
      whenModalOpen(find, act, tries - 1, stepMs, eachTry);
  });
}

void whenDialogOpen(std::function<QWidget*()> find, std::function<void(QWidget&)> act, int tries, int stepMs) {
  QTimer::singleShot(stepMs, [=] {
    QWidget* dialog = find ? find() : nullptr;
    if (dialog && dialog->isVisible() && QApplication::activeModalWidget() == dialog)
      act(*dialog);
    else if (tries > 0)
      whenDialogOpen(find, act, tries - 1, stepMs);
  });
}

struct ModalAnswerer::Timer {
  QTimer timer;
};

ModalAnswerer::ModalAnswerer(std::function<platform::Form*()> find, std::function<void(platform::Form&)> act,
                             int stepMs)
    : timer_(std::make_unique<Timer>()) {
  timer_->timer.setInterval(stepMs);
  QObject::connect(&timer_->timer, &QTimer::timeout, [this, find = std::move(find), act = std::move(act)] {
    platform::Form* form = find();
    if (!form || !form->isModalRunning()) return;
    ++answered_;
    act(*form);
  });
  timer_->timer.start();
}

// Defined here because unique_ptr needs the complete Timer to delete it.
ModalAnswerer::~ModalAnswerer() = default;

}  // namespace testsupport
