#pragma once
// A temporary folder for one test, removed afterwards. Tests never touch a
// user's real folders.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempFolder {
public:
  TempFolder();
  // Local path without a trailing separator.
  QString path() const { return dir_.path(); }
  // The folder in the programs' own form, ending with "\" (paths use "\"
  // inside the programs; the resolver maps them).
  QString programPath() const;
  // Local path of a name inside the folder (sub-folders created).
  QString file(const QString& relative) const;
  void write(const QString& relative, const QByteArray& bytes) const;
  QByteArray read(const QString& relative) const;
  bool exists(const QString& relative) const;

private:
  QTemporaryDir dir_;
};

// The user's own data folder (XDG_DATA_HOME) while the object lives: a
// temporary folder that also a test's child running as another user may
// write (crashsafety.h); the variable is put back afterwards.
class UserDataHome : public TempFolder {
public:
  UserDataHome();
  ~UserDataHome();
  UserDataHome(const UserDataHome&) = delete;
  UserDataHome& operator=(const UserDataHome&) = delete;

private:
  QByteArray old_;
  bool hadOld_ = false;
};

}  // namespace testsupport
