/*
 * Turns paths written with either separator and in any letter case into local paths, and answers
 * existence and listing queries on the result. resolvePath first tries the spelling as given; only
 * when that fails does it walk the components, asking a per-folder cache of case-folded names for
 * each one that is not found exactly. The queries all start from resolvePath, where an empty
 * result means that the path names nothing. Listings, drive roots and the program folder live in
 * one process-wide state behind a mutex.
 */
#include "platform/files/paths.h"

#include "platform/files/filestamp.h"
#include "platform/text/vbstrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <mutex>

#include <dirent.h>

namespace platform {

namespace {

using files_detail::FileStamp;

// One folder's names, for finding a name regardless of case.
struct FolderListing {
  // Taken before the names are read, so after a change made meanwhile the next look-up compares
  // against the older stamp.
  FileStamp stamp;
  QHash<QString, QString> byFoldedName;  // folded name -> first name in sorted order
};

// Start-up resolves hundreds of names in the same few folders; a bounded
// cache keeps that to one listing per folder.
constexpr int MaxCachedFolders = 512;

// One mutex guards all of the fields. It is not recursive, so a helper that locks it must not be
// called while it is held; driveRoot therefore returns a copy and releases it before any name is
// looked up.
struct ResolverState {
  std::mutex mutex;
  QHash<QString, FolderListing> listings;
  std::array<QString, 26> driveRoots;
  QString programFolder;
};

ResolverState& state() {
  static ResolverState s;
  return s;
}

// The comparison key: the same name typed in another case or composed
// differently gives the same key.
QString foldedName(const QString& name) {
  return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString joinPath(const QString& base, const QString& name) {
  // Without a base the name stays relative; a separator here would turn "Data" into "/Data".
  if (base.isEmpty()) return name;
  if (base.endsWith(QLatin1Char('/'))) return base + name;
  return base + QLatin1Char('/') + name;
}

FolderListing listFolderNames(const QString& folder, const FileStamp& stamp) {
  FolderListing listing;
  listing.stamp = stamp;
  QStringList names = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Unsorted);
  // Sorting makes the winner independent of the order the folder returns. Upper case sorts first,
  // so of "ABC.txt" and "abc.txt" the key "abc.txt" keeps "ABC.txt".
  std::sort(names.begin(), names.end());
  for (const QString& name : names) {
    const QString key = foldedName(name);
    if (!listing.byFoldedName.contains(key)) listing.byFoldedName.insert(key, name);
  }
  return listing;
}

// The real name of `name` in `folder` when only its case differs, else empty.
QString findNameIgnoringCase(const QString& folder, const QString& name) {
  // The current folder is cached under "."; if the process moves to another folder, the device and
  // inode in the stamp differ and the old listing is not used.
  const QString folderKey = folder.isEmpty() ? QStringLiteral(".") : folder;
  const FileStamp stamp = files_detail::stampOf(folderKey);
  if (!stamp.exists || !stamp.isFolder) return {};
  const QString key = foldedName(name);

  ResolverState& s = state();
  // Held during the listing too, so threads that ask for the same folder wait for one listing
  // instead of each making their own.
  std::lock_guard lock(s.mutex);
  auto it = s.listings.find(folderKey);
  if (it != s.listings.end() && it->stamp == stamp) return it->byFoldedName.value(key);

  FolderListing listing = listFolderNames(folderKey, stamp);
  QString found = listing.byFoldedName.value(key);
  // An unsettled folder could change again without a new stamp, so its listing serves this call
  // only, and an outdated entry is dropped.
  if (stamp.settled()) {
    // Clearing everything keeps the bound without tracking use. It also invalidates the iterator,
    // which is not touched again on this branch.
    if (s.listings.size() >= MaxCachedFolders) s.listings.clear();
    s.listings.insert(folderKey, std::move(listing));
  } else if (it != s.listings.end()) {
    s.listings.erase(it);
  }
  return found;
}

bool isDriveSpec(const QString& p) {
  return p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].unicode() < 128 && p[0].isLetter();
}

int driveIndex(QChar drive) {
  const char16_t c = drive.toUpper().unicode();
  return (c >= u'A' && c <= u'Z') ? int(c - u'A') : -1;
}

QString driveRoot(QChar drive) {
  const int i = driveIndex(drive);
  if (i < 0) return {};
  ResolverState& s = state();
  std::lock_guard lock(s.mutex);
  return s.driveRoots[i];
}

// Stops at one character, so the root "/" survives.
QString withoutTrailingSeparators(QString p) {
  while (p.size() > 1 && (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))) p.chop(1);
  return p;
}

}  // namespace

QString displayPath(const QString& programPath) {
  const QString local = resolvePath(programPath);
  return local.isEmpty() ? programPath : QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(local).absoluteFilePath()));
}

QString resolvePath(const QString& programPath) {
  QString p = programPath;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (p.isEmpty()) return {};

  QString base;  // where the components start: a drive root, "/", or "" (current folder)
  qsizetype start = 0;
  if (isDriveSpec(p)) {
    base = driveRoot(p[0]);
    if (base.isEmpty()) return {};  // an unknown drive has nothing on it
    // Skips the letter and colon. Empty parts are dropped below, so "Q:data" and "Q:\data" both
    // start at the drive's root.
    start = 2;
  } else if (p.startsWith(QLatin1String("//"))) {
    return {};  // network shares are not reachable from here
  } else if (p.startsWith(QLatin1Char('/'))) {
    base = QStringLiteral("/");
  }
  const bool trailingSeparator = p.endsWith(QLatin1Char('/'));
  const QStringList parts = p.mid(start).split(QLatin1Char('/'), Qt::SkipEmptyParts);

  // Gives an empty result a name ("." or the base) and restores a trailing separator, which the
  // split has dropped: "data\" becomes "Data/".
  auto finish = [&](QString local) {
    if (local.isEmpty()) local = base.isEmpty() ? QStringLiteral(".") : base;
    if (trailingSeparator && !local.endsWith(QLatin1Char('/'))) local += QLatin1Char('/');
    return local;
  };

  // Usually the path is spelt as it is on disk: one look settles it.
  const bool plain = std::none_of(parts.begin(), parts.end(), [](const QString& c) {
    return c == QLatin1String(".") || c == QLatin1String("..");
  });
  // Paths with "." or ".." must take the walk below: the system would follow a symbolic link
  // before applying "..", while here ".." just removes the preceding name.
  if (plain) {
    const QString direct = joinPath(base, parts.join(QLatin1Char('/')));
    if (files_detail::nameExists(direct.isEmpty() ? QStringLiteral(".") : direct)) return finish(direct);
  }

  QStringList resolved;
  bool missing = false;  // once a component is missing, the rest cannot be looked up
  auto current = [&] { return joinPath(base, resolved.join(QLatin1Char('/'))); };
  for (const QString& part : parts) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      // Taken by name, as the original system does; never above a root.
      if (!resolved.isEmpty() && resolved.last() != QLatin1String("..")) {
        resolved.removeLast();
        // What is left may exist again, so look-ups resume. If it is still missing, the next
        // component fails its look-up and sets the flag again.
        missing = false;
      } else if (base.isEmpty()) {
        // Only a relative path keeps leading ".." parts, as they lead out of the current folder;
        // under a drive root or "/" they are dropped.
        resolved.append(part);
      }
      continue;
    }
    if (!missing) {
      const QString folder = current();
      // The exact name goes first, so "abc.txt" is found as such even when "ABC.txt" lies beside
      // it.
      if (!files_detail::nameExists(joinPath(folder, part))) {
        const QString real = findNameIgnoringCase(folder, part);
        if (!real.isEmpty()) {
          resolved.append(real);
          continue;
        }
        missing = true;
      }
    }
    resolved.append(part);
  }
  return finish(current());
}

void setDriveRoot(QChar drive, const QString& localRoot) {
  const int i = driveIndex(drive);
  if (i < 0) return;
  ResolverState& s = state();
  std::lock_guard lock(s.mutex);
  s.driveRoots[i] = localRoot.isEmpty() ? QString() : withoutTrailingSeparators(QDir::fromNativeSeparators(localRoot));
}

void clearDriveRoots() {
  ResolverState& s = state();
  std::lock_guard lock(s.mutex);
  for (QString& root : s.driveRoots) root.clear();
}

bool fileExists(const QString& programPath) {
  const FileStamp s = files_detail::stampOf(resolvePath(programPath));
  return s.exists && !s.isFolder;
}

bool folderExists(const QString& programPath) {
  const FileStamp s = files_detail::stampOf(resolvePath(programPath));
  return s.exists && s.isFolder;
}

bool folderReachable(const QString& programPath) {
  const QString local = resolvePath(programPath);
  if (local.isEmpty()) return false;
  DIR* dir = ::opendir(QFile::encodeName(local).constData());
  if (!dir) return false;
  ::closedir(dir);
  return true;
}

QStringList listFolder(const QString& programFolder, const QString& pattern, bool includeFolders) {
  const QString local = programFolder.isEmpty() ? QStringLiteral(".") : resolvePath(programFolder);
  if (local.isEmpty()) return {};
  const FileStamp stamp = files_detail::stampOf(local);
  if (!stamp.exists || !stamp.isFolder) return {};

  // Hidden names stay out, as a directory search without attributes leaves them.
  QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
  if (includeFolders) filters |= QDir::Dirs;
  const QString effective = pattern.isEmpty() ? QStringLiteral("*") : pattern;
  QStringList names;
  for (const QString& name : QDir(local).entryList(filters, QDir::Unsorted)) {
    if (vb::MatchesPattern(name, effective)) names.append(name);
  }
  // Names equal but for case are ordered by exact comparison, so the result does not depend on the
  // folder's own order. Digits compare as characters: "kuva10.bmp" comes before "kuva2.bmp".
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

QString programFolder() {
  ResolverState& s = state();
  {
    std::lock_guard lock(s.mutex);
    if (!s.programFolder.isEmpty()) return s.programFolder;
  }
  return withoutTrailingSeparators(QCoreApplication::applicationDirPath()) + QLatin1Char('\\');
}

void setProgramFolder(const QString& localFolder) {
  ResolverState& s = state();
  std::lock_guard lock(s.mutex);
  if (localFolder.isEmpty()) {
    s.programFolder.clear();  // back to the executable's folder
    return;
  }
  QString folder = withoutTrailingSeparators(localFolder);
  // The root is stored as just "\". Kept as "/\", it would make "/\Data" turn into "//Data", which
  // resolvePath rejects as a network share.
  if (folder == QLatin1String("/") || folder == QLatin1String("\\")) folder.clear();
  s.programFolder = folder + QLatin1Char('\\');
}

}  // namespace platform
