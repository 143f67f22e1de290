#pragma once
// Bringing a window of a running copy forward for a start of the program
// that the desktop made: the desktop lets a window take the focus only with
// the leave it gave that start. On Wayland that is the start's activation
// token (xdg-activation), on X11 the time of the click in its startup id.
#include <QByteArray>
#include <cstdint>

class QWidget;

namespace platform::desktop {

// Raises and activates `window` with the start's token or startup id; with
// neither it asks as any program may (the desktop may only mark it).
void comeForward(QWidget* window, const QByteArray& waylandToken, const QByteArray& startupId);

// The time of the click in a startup id ("..._TIME12345"), or 0 (any time).
std::uint32_t startupTime(const QByteArray& startupId);

}  // namespace platform::desktop
