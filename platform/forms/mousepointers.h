#pragma once
// The runtime's mouse pointer shapes as Qt cursors, and the hook that shows
// the screen-wide pointer (Screen.MousePointer) as an override cursor.
#include "platform/runtime/mousepointer.h"

#include <QCursor>

namespace platform {

QCursor cursorForShape(int shape);
// Installs the screen pointer hook of platform/runtime/mousepointer.h.
void installMousePointerHook();

class Visual;
// SetCursorPos to the middle of a shown control (the drag of a pressed
// control starts with the pointer there); the screen point it went to,
// also when the display does not let the pointer move (tests).
QPoint movePointerToCentre(const Visual& control);
QPoint lastPointerMove();

}  // namespace platform
