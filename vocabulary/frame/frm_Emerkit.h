#pragma once
// The special characters of the course language: one row a entry of the
// instruction table, its picture and its text. Only shows; Poistu or Esc
// closes it.
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/shape.h"

class frm_Emerkit : public platform::Form {
public:
  frm_Emerkit();

  platform::Shape Shape1;
  platform::ControlArray<platform::Image> Kuva;
  platform::ControlArray<platform::Label> Teksti;
  platform::ControlArray<platform::LineControl> Viiva;
  platform::CommandButton Btn_Poistu;

  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
};
