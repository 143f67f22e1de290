/*
 * Asks the kernel which process, user and group hold the other end of a connected socket; a failed
 * lookup makes isPeerSameUser answer false.
 */
#include "platform/ipc/peercredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

std::optional<PeerCredentials> peerCredentials(qintptr socketDescriptor) {
  if (socketDescriptor < 0) return std::nullopt;
  struct ucred cred {};
  socklen_t size = sizeof cred;
  // A shorter result would leave zeroes in cred, and uid 0 is root.
  if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 ||
      size != sizeof cred)
    return std::nullopt;
  return PeerCredentials{cred.pid, cred.uid, cred.gid};
}

bool isPeerSameUser(qintptr socketDescriptor) {
  const auto cred = peerCredentials(socketDescriptor);
  return cred && cred->uid == ::geteuid();
}

}  // namespace platform
