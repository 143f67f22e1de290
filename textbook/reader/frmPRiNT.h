#pragma once
// The hidden print form: its one text control takes the section again with
// the reader's page layout, and printing sends its pages to the printer.
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/richtext/richtextcontrol.h"

namespace tarmelo {

class frmPRiNT : public platform::Form {
public:
  frmPRiNT();
  platform::ControlArray<platform::RichTextControl> TX;
};

}  // namespace tarmelo
