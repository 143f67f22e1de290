#include "platform/forms/windowactivation.h"

#include "platform/forms/desktophints.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform::desktop {

std::uint32_t startupTime(const QByteArray& startupId) {
  const qsizetype at = startupId.lastIndexOf("_TIME");
  if (at < 0) return 0;
  bool ok = false;
  const qulonglong time = startupId.mid(at + 5).toULongLong(&ok);
  return ok && time <= 0xffffffffULL ? static_cast<std::uint32_t>(time) : 0;
}

void comeForward(QWidget* window, const QByteArray& waylandToken, const QByteArray& startupId) {
  if (!window) return;
  window->raise();
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QStringLiteral("wayland"))) {
    // Qt's Wayland platform activates a window with the token it finds in
    // the environment (and takes it out again); without one it can ask
    // only when it has the focus already.
    if (!waylandToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", waylandToken);
    window->activateWindow();
    return;
  }
  // With the time of the click that started the newcomer, not this copy's
  // last event.
  if (platform == QStringLiteral("xcb") && !startupId.isEmpty() && askActive(window, startupTime(startupId))) return;
  window->activateWindow();
}

}  // namespace platform::desktop
