#pragma once
// Message boxes in forked children of a test.
#include "platform/runtime/messagebox.h"

#include <QStringList>

namespace testsupport {

// Prompts recorded, each answered with the button that gives up (No,
// Cancel, Abort), so that a save asking to retry ends.
class GivingUpBoxes : public platform::MessageBoxService {
public:
  int showMessage(const platform::MessageBoxRequest& request) override {
    prompts << request.prompt;
    switch (request.buttons()) {
      case platform::msgbox::OkCancel:
      case platform::msgbox::RetryCancel:
      case platform::msgbox::YesNoCancel: return platform::msgbox::Cancel;
      case platform::msgbox::YesNo: return platform::msgbox::No;
      case platform::msgbox::AbortRetryIgnore: return platform::msgbox::Abort;
      default: return platform::msgbox::Ok;
    }
  }
  QString showInput(const platform::InputBoxRequest& request) override { return request.defaultText; }
  QStringList prompts;
};

}  // namespace testsupport
