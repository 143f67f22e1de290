/*
 * Answers registry-style reads from a settings file. openKey picks the file through registryFile
 * and stores its path with the section in the Key; queryValue works from that Key alone, so a
 * later setRegistryFile affects only keys opened afterwards. queryValue turns the text into typed
 * bytes by its prefix, and closeKey resets the Key.
 */
#include "platform/ipc/installregistry.h"

#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace platform::installregistry {

namespace {

QString overrideFile;

const QString FileName = QStringLiteral("Asennus.ini");
const QString SystemFile = QStringLiteral("/etc/orvi/Asennus.ini");

// Lets queryValue tell a missing name, which gives FileNotFound, from an empty value, which is a
// valid string of one zero byte.
bool hasKey(const QString& file, const QString& section, const QString& name) {
  const QString wanted = vb::LCase(name);
  for (const QString& k : readProfileKeys(file, section))
    if (vb::LCase(k) == wanted) return true;
  return false;
}

// "hex:0a,ff,..." into bytes; false when malformed.
bool parseHex(const QString& text, QByteArray& out) {
  out.clear();
  // Splitting empty text would give one empty part, which fails as a number; "hex:" alone means
  // zero bytes.
  if (text.trimmed().isEmpty()) return true;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const uint v = part.trimmed().toUInt(&ok, 16);
    if (!ok || v > 0xFF) return false;
    out.append(static_cast<char>(v));
  }
  return true;
}

}  // namespace

void setRegistryFile(const QString& programPath) { overrideFile = programPath; }

QString registryFile() {
  if (!overrideFile.isEmpty()) return overrideFile;
  const QString beside = programFolder() + FileName;
  if (fileExists(beside)) return beside;
  if (fileExists(SystemFile)) return SystemFile;
  return {};
}

std::int32_t openKey(std::uint32_t root, const QString& path, Key& key) {
  key = Key{};
  if (root != LocalMachine) return FileNotFound;
  if (path.isEmpty()) return InvalidParameter;
  const QString file = registryFile();
  // A section without keys counts as missing, as does a file that yields none.
  if (file.isEmpty() || readProfileKeys(file, path).isEmpty()) return FileNotFound;
  key = Key{file, path, true};
  return Success;
}

std::int32_t queryValue(const Key& key, const QString& name, std::uint32_t& type, QByteArray& data,
                        std::uint32_t& size) {
  if (!key.open) return InvalidParameter;
  if (!hasKey(key.file, key.section, name)) return FileNotFound;
  const QString text = readProfileString(key.file, key.section, name);
  QByteArray value;
  const QString lower = vb::LCase(text);
  if (lower.startsWith(u"dword:")) {
    bool ok = false;
    const uint n = text.mid(6).trimmed().toUInt(&ok, 16);
    if (!ok) return InvalidParameter;
    type = Dword;
    // Lowest byte first: 0000010a becomes 0a 01 00 00.
    for (int i = 0; i < 4; ++i) value.append(static_cast<char>((n >> (8 * i)) & 0xFF));
  } else if (lower.startsWith(u"hex:")) {
    if (!parseHex(text.mid(4), value)) return InvalidParameter;
    type = Binary;
  } else {
    type = Sz;
    value = toCp1252(text);
    value.append('\0');
  }
  // The capacity must be saved before size is overwritten. With MoreData the caller still gets the
  // type and the size needed for a second call.
  const std::uint32_t room = size;
  size = static_cast<std::uint32_t>(value.size());
  if (size > room) {
    data.clear();
    return MoreData;
  }
  data = value;
  return Success;
}

std::int32_t closeKey(Key& key) {
  const bool was = key.open;
  key = Key{};
  return was ? Success : InvalidParameter;
}

}  // namespace platform::installregistry
