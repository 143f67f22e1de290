/*
 * Makes or finds the one folder per user that holds the window sockets, and names the sockets in
 * it. mkdir comes first and tolerates an existing entry; type and owner are then checked before
 * the mode is touched. Each refusal returns an empty string, which windowSocketPath passes on.
 */
#include "platform/ipc/runtimefolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString reason(const QString& folder, const char* what) {
  return folder + QStringLiteral(": ") + QString::fromUtf8(what);
}

}  // namespace

QString privateRuntimeFolder(QString* error) {
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // A relative base would depend on the working directory, and programs started in different
  // places would not meet.
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QStringLiteral("/tmp");
  const QString folder = base + QStringLiteral("/orvi-") + QString::number(::geteuid());
  const QByteArray local = QFile::encodeName(folder);

  if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = reason(folder, std::strerror(errno));
    return {};
  }
  struct stat st {};
  // lstat: a link planted in a shared /tmp must not lead elsewhere.
  if (::lstat(local.constData(), &st) != 0) {
    if (error) *error = reason(folder, std::strerror(errno));
    return {};
  }
  if (!S_ISDIR(st.st_mode)) {
    if (error) *error = reason(folder, "not a folder");
    return {};
  }
  if (st.st_uid != ::geteuid()) {
    if (error) *error = reason(folder, "owned by another user");
    return {};
  }
  // Only group and other bits count: 0755 & 0077 is 0055 and leads to chmod, 0700 gives 0.
  if ((st.st_mode & 0077) != 0 && ::chmod(local.constData(), 0700) != 0) {
    if (error) *error = reason(folder, std::strerror(errno));
    return {};
  }
  return folder;
}

QString windowSocketPath(std::uint32_t tag, QString* error) {
  const QString folder = privateRuntimeFolder(error);
  if (folder.isEmpty()) return {};
  return folder + QStringLiteral("/ikkuna-") + QStringLiteral("%1").arg(tag, 8, 16, QLatin1Char('0'));
}

}  // namespace platform
