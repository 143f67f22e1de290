/*
 * Gives a test a scratch folder that QTemporaryDir removes with the object. Relative names become
 * local paths in one method, which reading, writing and the existence check all go through; the
 * derived class points XDG_DATA_HOME at such a folder while it lives.
 */
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder() {
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
}

QString TempFolder::programPath() const { return path() + QLatin1Char('\\'); }

// Takes either separator: "a\b.dat" becomes a/b.dat under the folder, and a is created even when
// the caller only reads.
QString TempFolder::file(const QString& relative) const {
  QString p = path() + QLatin1Char('/') + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
  QDir().mkpath(QFileInfo(p).path());
  return p;
}

void TempFolder::write(const QString& relative, const QByteArray& bytes) const {
  QFile f(file(relative));
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write test file");
}

QByteArray TempFolder::read(const QString& relative) const {
  QFile f(file(relative));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool TempFolder::exists(const QString& relative) const { return QFileInfo::exists(file(relative)); }

UserDataHome::UserDataHome() : old_(qgetenv("XDG_DATA_HOME")), hadOld_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
  // QTemporaryDir creates its folder for the owner alone, so access for others has to be added.
  QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                    QFile::ExeOther);
  qputenv("XDG_DATA_HOME", QFile::encodeName(path()));
}

UserDataHome::~UserDataHome() {
  // A variable that was set but empty is put back as empty, not removed.
  if (hadOld_)
    qputenv("XDG_DATA_HOME", old_);
  else
    qunsetenv("XDG_DATA_HOME");
}

}  // namespace testsupport
