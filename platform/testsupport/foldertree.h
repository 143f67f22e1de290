#pragma once
// Every file under a folder with its bytes: what a storage-fault test
// compares before and after, to show that nothing was written outside the
// register and that every file that was there is still whole.
#include <QByteArray>
#include <QString>

#include <map>

namespace testsupport {

// Relative path ("a/b.dat") to the file's bytes; folders appear as their
// path ending in "/" with no bytes, so that a folder made is seen too.
using FolderTree = std::map<QString, QByteArray>;
FolderTree readFolderTree(const QString& localFolder);

// The differences, one line each ("+ a/b", "- a/b", "~ a/b"); empty when
// the trees are equal.
QString treeDifferences(const FolderTree& before, const FolderTree& after);

}  // namespace testsupport
