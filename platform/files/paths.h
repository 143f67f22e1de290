#pragma once
// One resolver for every file access. Settings and data write paths with "\"
// and in any letter case; here they map to this file system:
//  - "\" and "/" both separate components;
//  - a drive "X:" maps to a root set with setDriveRoot (none is set by
//    default, so an unknown drive simply does not exist);
//  - each component is found regardless of letter case when the exact name
//    is not there (the first match in name order wins).
// Paths without a drive are taken as they stand (absolute, or relative to the
// current folder). "." and ".." are taken by name and never climb above a
// drive's root. Folder listings are cached by folder and its change times, so
// that many look-ups in one folder list it once.
#include <QString>
#include <QStringList>

namespace platform {

// The local path for a program path. Components that do not exist keep the
// spelling given, so the result also serves for creating files. An unknown
// drive or a network path ("\\server\share") gives an empty text, which
// names nothing.
QString resolvePath(const QString& programPath);

// Map drive letter (A-Z) to a local folder; an empty root removes the drive.
void setDriveRoot(QChar drive, const QString& localRoot);
void clearDriveRoots();

// The path as this system writes it, for messages that name a file or
// folder; the path as given when it resolves to nothing.
QString displayPath(const QString& programPath);

bool fileExists(const QString& programPath);    // a regular file
bool folderExists(const QString& programPath);  // a folder
// A folder that answers now: it opens for listing. A share whose connection
// died may still show its folders to folderExists from the cache; it does
// not answer.
bool folderReachable(const QString& programPath);
// Names (not paths) of the entries in a folder matching a pattern with '*'
// and '?' (case-insensitive; "*.*" and an empty pattern take every name),
// files only or folders too, sorted by name ignoring case. Hidden names
// (starting with '.') and "." / ".." are left out, as a directory search
// without attributes leaves them.
QStringList listFolder(const QString& programFolder, const QString& pattern, bool includeFolders = false);

// Folder of the running program, with the trailing separator "\".
QString programFolder();
// Tests and tools set it explicitly (default: the executable's folder; an
// empty text returns to it).
void setProgramFolder(const QString& localFolder);

}  // namespace platform
