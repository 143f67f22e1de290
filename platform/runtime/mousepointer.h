#pragma once
// The screen's mouse pointer by the runtime's shape numbers (0 default,
// 11 hourglass, ...). The windowing layer installs the hook that shows it.

namespace platform {

namespace pointer {
constexpr int Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Size = 5, SizeNESW = 6, SizeNS = 7,
              SizeNWSE = 8, SizeWE = 9, UpArrow = 10, Hourglass = 11, NoDrop = 12, ArrowHourglass = 13,
              ArrowQuestion = 14, SizeAll = 15, Hand = 99;
}  // namespace pointer

void setMousePointer(int shape);
int mousePointer();
void setMousePointerHook(void (*hook)(int shape));

}  // namespace platform
