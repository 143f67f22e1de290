#pragma once
// The runtime's mouse pointer shapes as Qt cursors, and the hook that shows
// the screen-wide pointer (Screen.MousePointer) as an override cursor.
#include <QCursor>

namespace platform {

namespace pointer {
constexpr int Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Size = 5, SizeNESW = 6, SizeNS = 7,
              SizeNWSE = 8, SizeWE = 9, UpArrow = 10, Hourglass = 11, NoDrop = 12, ArrowHourglass = 13,
              ArrowQuestion = 14, SizeAll = 15, Hand = 99;
}  // namespace pointer

QCursor cursorForShape(int shape);
// Installs the screen pointer hook of platform/runtime/mousepointer.h.
void installMousePointerHook();

}  // namespace platform
