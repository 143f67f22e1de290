#pragma once
// The key of a native event of the X11 connection, for the filter that
// reads keys before Qt does (blockedkeys.cpp). Only where the build has
// X11.
#include <QByteArray>
#include <xcb/xcb.h>

namespace platform {

// The press or release in `message`, else nullptr. A release has the
// press's layout.
inline xcb_key_press_event_t* xcbKeyEvent(const QByteArray& type, void* message) {
  if (type != "xcb_generic_event_t") return nullptr;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  const int kind = event->response_type & ~0x80;
  if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return nullptr;
  return reinterpret_cast<xcb_key_press_event_t*>(event);
}

}  // namespace platform
