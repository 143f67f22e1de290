#pragma once
// Who is at the other end of a local socket, as the kernel recorded it when
// the connection was made (SO_PEERCRED); it cannot be forged by the peer.
#include <QtGlobal>
#include <optional>
#include <sys/types.h>

namespace platform {

struct PeerCredentials {
  pid_t pid = 0;
  uid_t uid = 0;
  gid_t gid = 0;
};

std::optional<PeerCredentials> peerCredentials(qintptr socketDescriptor);
// True only when the peer runs as this process's effective user.
bool isPeerSameUser(qintptr socketDescriptor);

}  // namespace platform
