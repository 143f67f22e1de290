#pragma once
// The private folder where the programs of one user meet: one socket per
// window tag. It lies under $XDG_RUNTIME_DIR, or /tmp without one, is named
// by the user id and has mode 0700, so no other user can reach the sockets
// inside; the receiver checks each peer's user as well.
#include <QString>
#include <cstdint>

namespace platform {

// Local path of the folder (created when missing, its mode tightened to 0700
// when wider), or empty when it cannot be used: not a folder of its own,
// a symbolic link, or owned by another user. *error gets the reason.
QString privateRuntimeFolder(QString* error = nullptr);

// The socket path of a window tag ("ikkuna-" and eight hex digits) in the
// private folder; empty when the folder cannot be used.
QString windowSocketPath(std::uint32_t tag, QString* error = nullptr);

}  // namespace platform
