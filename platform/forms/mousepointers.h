#pragma once
// The runtime's mouse pointer shapes as Qt cursors, and the hook that shows
// the screen-wide pointer (Screen.MousePointer) as an override cursor.
#include "platform/runtime/mousepointer.h"

#include <QCursor>

namespace platform {

QCursor cursorForShape(int shape);
// Installs the screen pointer hook of platform/runtime/mousepointer.h.
void installMousePointerHook();

}  // namespace platform
