/*
 * Reads a folder with its whole subtree into a map from relative path to contents, and lists how
 * two such maps differ, one line for each path.
 */
#include "platform/testsupport/foldertree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace testsupport {

FolderTree readFolderTree(const QString& localFolder) {
  FolderTree tree;
  const QDir root(localFolder);
  QDirIterator it(localFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString relative = root.relativeFilePath(path);
    if (it.fileInfo().isDir()) {
      // The trailing slash makes empty folders count and keeps a folder apart from a file of the
      // same name.
      tree[relative + u'/'] = {};
      continue;
    }
    QFile file(path);
    // Two unreadable files compare as equal, since both get this text.
    tree[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  return tree;
}

QString treeDifferences(const FolderTree& before, const FolderTree& after) {
  QString out;
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    if (it == after.end()) out += QStringLiteral("- ") + name + u'\n';
    else if (it->second != bytes) out += QStringLiteral("~ ") + name + u'\n';
  }
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) out += QStringLiteral("+ ") + name + u'\n';
  return out;
}

}  // namespace testsupport
