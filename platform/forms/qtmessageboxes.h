#pragma once
// Message and input boxes on screen (QMessageBox, QInputDialog) with the
// runtime's buttons, icons, default button and results.
#include "platform/runtime/messagebox.h"

namespace platform {

class QtMessageBoxes : public MessageBoxService {
public:
  int showMessage(const MessageBoxRequest& request) override;
  QString showInput(const InputBoxRequest& request) override;
};

// What a program installs before its first window: the on-screen boxes, the
// real-font text measurer and the screen pointer hook.
void installWindowingServices();

}  // namespace platform
