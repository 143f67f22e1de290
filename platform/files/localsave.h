#pragma once
// Atomic save to a path already resolved to this file system. Private to the
// file layer; everyone else goes through saveFileAtomically.
#include <QByteArray>
#include <QString>

namespace platform::files_detail {

bool saveLocalFileAtomically(const QString& localPath, const QByteArray& bytes);

}  // namespace platform::files_detail
