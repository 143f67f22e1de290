#pragma once
// The screen's mouse pointer by the runtime's shape numbers (0 default,
// 11 hourglass, ...). The windowing layer installs the hook that shows it.

namespace platform {

void setMousePointer(int shape);
int mousePointer();
void setMousePointerHook(void (*hook)(int shape));

}  // namespace platform
