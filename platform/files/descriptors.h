#pragma once
// Writing to an open file descriptor (a file, a pipe) until every byte is
// out: a write may take only part, and a signal may interrupt it.
#include <QByteArray>

namespace platform {

// False when a write fails before the end.
bool writeAll(int fd, const QByteArray& bytes);

}  // namespace platform
