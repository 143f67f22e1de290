#include "platform/testsupport/modalwindows.h"

#include "platform/forms/form.h"

#include <QTimer>

namespace testsupport {

void whenModalOpen(std::function<platform::Form*()> find, std::function<void(platform::Form&)> act, int tries,
                   int stepMs, std::function<void()> eachTry) {
  QTimer::singleShot(stepMs, [=] {
    if (eachTry) eachTry();
    platform::Form* form = find ? find() : nullptr;
    if (form && form->isModalRunning())
      act(*form);
    else if (tries > 0)
      whenModalOpen(find, act, tries - 1, stepMs, eachTry);
  });
}

}  // namespace testsupport
