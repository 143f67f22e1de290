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

}  // namespace testsupport
