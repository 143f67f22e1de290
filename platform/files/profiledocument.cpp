/*
 * Turns the bytes of a settings file into lines plus an index of sections and keys, and joins the
 * lines again for saving. Parsing stores line numbers in the index, so a caller can replace or
 * insert a line in place. Those numbers hold only while the line list is unchanged; an insertion
 * shifts the ones after it.
 */
#include "platform/files/profiledocument.h"

#include "platform/text/cp1252.h"

namespace platform::files_detail {

namespace {

bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

QString trimBlanks(const QString& s) {
  qsizetype start = 0;
  qsizetype end = s.size();
  while (start < end && isBlank(s[start])) ++start;
  while (end > start && isBlank(s[end - 1])) --end;
  return s.mid(start, end - start);
}

QString withoutQuotes(const QString& v) {
  // The size check keeps a lone quote mark, which would otherwise count as both ends.
  if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) return v.mid(1, v.size() - 2);
  return v;
}

// CR LF, LF and a lone CR all end a line.
QList<QByteArray> splitLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.append(bytes.mid(start, i - start));
    // Skips the LF of a CR LF pair, which would otherwise add an empty line.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Nothing is added after a final line end, so saving and parsing again does not grow the file.
  if (start < bytes.size()) lines.append(bytes.mid(start));
  return lines;
}

}  // namespace

QString profileNameKey(const QString& name) { return trimBlanks(name).toCaseFolded(); }

const ProfileKey* ProfileSection::findKey(const QString& key) const {
  const QString folded = profileNameKey(key);
  for (const ProfileKey& k : keys)
    if (k.folded == folded) return &k;
  return nullptr;
}

const ProfileSection* ProfileDocument::findSection(const QString& section) const {
  const QString folded = profileNameKey(section);
  // The keys before any header have an empty folded name; the header check keeps a blank section
  // name from matching them.
  for (const ProfileSection& s : sections)
    if (s.folded == folded && s.headerLine >= 0) return &s;
  return nullptr;
}

ProfileDocument ProfileDocument::parse(const QByteArray& bytes) {
  ProfileDocument doc;
  doc.lines = splitLines(bytes);
  for (int i = 0; i < doc.lines.size(); ++i) {
    const QString line = trimBlanks(fromCp1252(doc.lines[i]));
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      // The last bracket closes the name, so "[a]b]" is named "a]b". Without one the line falls
      // through and is taken as a key.
      const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
      if (close > 0) {
        ProfileSection s;
        s.name = trimBlanks(line.mid(1, close - 1));
        s.folded = s.name.toCaseFolded();
        s.headerLine = s.lastLine = i;
        doc.sections.push_back(std::move(s));
        continue;
      }
    }
    if (doc.sections.empty()) doc.sections.push_back(ProfileSection{});  // keys before any header
    ProfileSection& s = doc.sections.back();
    ProfileKey k;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    k.name = trimBlanks(eq < 0 ? line : line.left(eq));
    // Trimmed before unquoting, so blanks inside the quotes survive.
    if (eq >= 0) k.value = withoutQuotes(trimBlanks(line.mid(eq + 1)));
    k.folded = k.name.toCaseFolded();
    k.line = i;
    s.lastLine = i;
    s.keys.push_back(std::move(k));
  }
  return doc;
}

QByteArray ProfileDocument::toBytes() const {
  QByteArray out;
  for (const QByteArray& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace platform::files_detail
