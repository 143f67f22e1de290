/*
 * Reads and writes INI-style settings files, caching the parsed form. A read resolves the path,
 * takes the document from documentAt and looks up section and key in it; anything missing on the
 * way gives an empty result. A write skips the cache: it reads the file anew, edits its list of
 * lines, drops the cached entry and saves atomically. The cache is shared by all threads behind
 * its own mutex.
 */
#include "platform/files/profile.h"

#include "platform/files/filestamp.h"
#include "platform/files/localsave.h"
#include "platform/files/paths.h"
#include "platform/files/profiledocument.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QHash>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

namespace {

using files_detail::FileStamp;
using files_detail::ProfileDocument;
using files_detail::ProfileSection;

struct CachedProfile {
  FileStamp stamp;
  // Shared and const, so a reader can go on using its document after another thread has replaced
  // or dropped the entry.
  std::shared_ptr<const ProfileDocument> document;
};

constexpr int MaxCachedProfiles = 64;

struct ProfileCache {
  std::mutex mutex;
  QHash<QString, CachedProfile> files;  // by local path
};

ProfileCache& cache() {
  static ProfileCache c;
  return c;
}

void remember(const QString& local, const FileStamp& stamp, std::shared_ptr<const ProfileDocument> doc) {
  ProfileCache& c = cache();
  std::lock_guard lock(c.mutex);
  // Emptied whole at the limit; files still in use are simply parsed again.
  if (c.files.size() >= MaxCachedProfiles) c.files.clear();
  c.files.insert(local, CachedProfile{stamp, std::move(doc)});
}

void forget(const QString& local) {
  ProfileCache& c = cache();
  std::lock_guard lock(c.mutex);
  c.files.remove(local);
}

// No value means the read failed, which is not the same as an empty file: a write may replace the
// latter but must refuse the former.
std::optional<QByteArray> readLocal(const QString& local) {
  QFile f(local);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

// The parsed file; an empty document when it is missing or unreadable.
std::shared_ptr<const ProfileDocument> documentAt(const QString& local) {
  // Taken before reading and compared again afterwards, so a parse is not kept if the file's stamp
  // moved in between.
  const FileStamp stamp = files_detail::stampOf(local);
  if (!stamp.exists || stamp.isFolder) return std::make_shared<ProfileDocument>();
  {
    ProfileCache& c = cache();
    std::lock_guard lock(c.mutex);
    auto it = c.files.constFind(local);
    if (it != c.files.constEnd() && it->stamp == stamp) return it->document;
  }
  // Reading and parsing run outside the lock, so a slow file does not hold up others. Two threads
  // may then parse the same file at once, which costs time but does no harm.
  const std::optional<QByteArray> bytes = readLocal(local);
  if (!bytes) return std::make_shared<ProfileDocument>();
  auto doc = std::make_shared<const ProfileDocument>(ProfileDocument::parse(*bytes));
  // Trust only a file that has not changed lately, or a change within the
  // same clock tick could go unseen.
  if (stamp.settled() && files_detail::stampOf(local) == stamp)
    remember(local, stamp, doc);
  else
    forget(local);
  return doc;
}

bool hasLineBreak(const QString& s) {
  return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

}  // namespace

QString readProfileString(const QString& programPath, const QString& section, const QString& key) {
  const QString local = resolvePath(programPath);
  if (local.isEmpty()) return {};
  const auto doc = documentAt(local);
  const ProfileSection* s = doc->findSection(section);
  if (!s) return {};
  const files_detail::ProfileKey* k = s->findKey(key);
  if (!k) return {};
  // One place of the buffer is left for the terminator: a value of 300 characters comes back as
  // its first 254.
  return k->value.left(ProfileBufferSize - 1);
}

QStringList readProfileKeys(const QString& programPath, const QString& section) {
  const QString local = resolvePath(programPath);
  if (local.isEmpty()) return {};
  const auto doc = documentAt(local);
  const ProfileSection* s = doc->findSection(section);
  if (!s) return {};
  // A repeated key can never be read, so it is listed once.
  QStringList names;
  QStringList seen;
  for (const auto& k : s->keys) {
    // Compared in folded form, listed as first spelt: of two keys "Path" and "PATH" only "Path" is
    // returned.
    if (seen.contains(k.folded)) continue;
    seen.append(k.folded);
    names.append(k.name);
  }
  return names;
}

bool writeProfileString(const QString& programPath, const QString& section, const QString& key,
                        const QString& value) {
  // A line break, or a key that reads as something else, would change other
  // entries of the file.
  const QString keyName = key.trimmed();
  const QString sectionName = section.trimmed();
  // Tests the untrimmed texts, since trimming would hide a line break at either end. A NUL
  // character is refused as well.
  if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return false;
  if (keyName.isEmpty() || keyName.contains(QLatin1Char('=')) || keyName.startsWith(QLatin1Char(';')) ||
      keyName.startsWith(QLatin1Char('[')))
    return false;
  if (sectionName.contains(QLatin1Char(']'))) return false;

  const QString local = resolvePath(programPath);
  if (local.isEmpty()) return false;
  const FileStamp before = files_detail::stampOf(local);
  if (before.isFolder) return false;
  QByteArray bytes;
  if (before.exists) {
    const std::optional<QByteArray> old = readLocal(local);
    if (!old) return false;  // never replace a file we could not read
    bytes = *old;
  }

  ProfileDocument doc = ProfileDocument::parse(bytes);
  // Edits go to a copy, while the line numbers found in the document refer to its unedited lines.
  QList<QByteArray> lines = doc.lines;
  if (const ProfileSection* s = doc.findSection(sectionName)) {
    if (const auto* k = s->findKey(keyName)) {
      // Keeps the key's spelling from the file: writing "PATH" over "Path=old" gives "Path=new".
      lines[k->line] = toCp1252(k->name + QLatin1Char('=') + value);
    } else {
      lines.insert(s->lastLine + 1, toCp1252(keyName + QLatin1Char('=') + value));
    }
  } else {
    // Sets a new section off with a blank line, unless the file is empty or already ends with one.
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QByteArray());
    lines.append(toCp1252(QLatin1Char('[') + sectionName + QLatin1Char(']')));
    lines.append(toCp1252(keyName + QLatin1Char('=') + value));
  }
  doc.lines = lines;
  const QByteArray out = doc.toBytes();
  // A fresh file is not settled, so the next read parses it again.
  forget(local);
  return files_detail::saveLocalFileAtomically(local, out);
}

}  // namespace platform
