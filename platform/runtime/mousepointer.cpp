/*
 * Remembers the last shape set and passes it to the hook, if any; installing a hook does not
 * replay it.
 */
#include "platform/runtime/mousepointer.h"

namespace platform {

namespace {
int shapeNow = 0;
void (*shapeHook)(int) = nullptr;
}  // namespace

void setMousePointer(int shape) {
  shapeNow = shape;
  if (shapeHook) shapeHook(shape);
}
int mousePointer() { return shapeNow; }
void setMousePointerHook(void (*hook)(int)) { shapeHook = hook; }

}  // namespace platform
