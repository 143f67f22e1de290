#pragma once
// A settings file as lines, with where its sections and keys are, so that a
// value can be read and one line replaced without touching the others.
// Private to the file layer.
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace platform::files_detail {

struct ProfileKey {
  QString name;    // as written, blanks dropped
  QString folded;  // for comparing regardless of case
  QString value;   // blanks and one pair of enclosing quotes dropped, not cut
  int line = 0;
};

struct ProfileSection {
  QString name;
  QString folded;
  int headerLine = -1;  // -1: the keys before the first section header
  int lastLine = -1;    // the last key line, or the header; new keys go after it
  std::vector<ProfileKey> keys;

  // The first key of that name, ignoring case.
  const ProfileKey* findKey(const QString& key) const;
};

struct ProfileDocument {
  QList<QByteArray> lines;  // cp1252, without line ends
  std::vector<ProfileSection> sections;

  static ProfileDocument parse(const QByteArray& bytes);
  // The first section of that name, ignoring case.
  const ProfileSection* findSection(const QString& section) const;
  // The lines joined with CR LF, ending with one.
  QByteArray toBytes() const;
};

// The comparison form of a section or key name: blanks dropped, case folded.
QString profileNameKey(const QString& name);

}  // namespace platform::files_detail
