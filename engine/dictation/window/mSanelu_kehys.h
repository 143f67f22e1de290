#pragma once
// The hover frame: four line controls drawn round a control as a raised
// frame, and hidden again. A window that wants it carries a `Viiva` array
// of lines in groups of four, each group in one container with the
// controls it frames, and a panel whose height sets the lines' thickness;
// on a window without lines every call changes nothing.
#include "platform/forms/controlarray.h"
#include "platform/forms/linecontrol.h"

#include <cstdint>

namespace mSanelu {

struct Kehysviivat {
  platform::ControlArray<platform::LineControl>* Viiva = nullptr;
  const platform::Visual* OL_Panel = nullptr;
};

// näytä -1 draws the frame round the control, 0 hides it (whichever control
// carries it), any other value does nothing. A control that carries the
// frame already is left as it is.
void Piirrä_kehys(const Kehysviivat& lomake, const platform::Control& kontrolli, std::int16_t näytä);

}  // namespace mSanelu
