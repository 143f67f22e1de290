/*
 * Provides the runtime's string functions on QString, with positions counted from 1 and 0 meaning
 * not found. Bad arguments raise InvalidCall through one helper. Case folding maps one UTF-16 unit
 * to one unit, so positions found in folded text also hold in the original, which the case-blind
 * search depends on. File-name matching folds both sides and then runs a wildcard matcher.
 */
#include "platform/text/vbstrings.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

#include <array>

namespace platform::vb {
namespace {

// Marked as not returning, so callers can go on after the check without a return of their own.
[[noreturn]] void invalidCall(const char* what) {
  throw RuntimeError(InvalidCall, QString::fromLatin1(what));
}

// A cp1252 character folds only to another cp1252 character (so ß, µ and ƒ
// keep their form); anything else takes Qt's one-character mapping.
QChar foldOne(QChar c, bool upper) {
  const QChar mapped = upper ? c.toUpper() : c.toLower();
  if (mapped == c) {
    return c;
  }
  bool inCodePage = false;
  charToCp1252(c, &inCodePage);
  if (inCodePage) {
    bool mappedInCodePage = false;
    // For example ÿ may become Ÿ, as both are in the code page though Ÿ lies above U+00FF.
    charToCp1252(mapped, &mappedInCodePage);
    if (!mappedInCodePage) {
      return c;
    }
  }
  return mapped;
}

// The tables are indexed by UTF-16 unit and not by cp1252 byte, so code page characters above
// U+00FF, such as Œ, are folded one at a time instead.
struct FoldTables {
  std::array<char16_t, 256> lower{};
  std::array<char16_t, 256> upper{};
  FoldTables() {
    for (int i = 0; i < 256; ++i) {
      lower[i] = foldOne(QChar(i), false).unicode();
      upper[i] = foldOne(QChar(i), true).unicode();
    }
  }
};

const FoldTables& foldTables() {
  // Built on the first call and kept for the rest of the run; C++ makes this initialisation happen
  // once even with several threads.
  static const FoldTables tables;
  return tables;
}

QString fold(const QString& s, bool upper) {
  const auto& table = upper ? foldTables().upper : foldTables().lower;
  QString result = s;
  // Taking writable data detaches the copy, so the caller's string keeps its text.
  QChar* out = result.data();
  for (qsizetype i = 0; i < result.size(); ++i) {
    const char16_t unit = out[i].unicode();
    out[i] = unit < 256 ? QChar(table[unit]) : foldOne(out[i], upper);
  }
  return result;
}

// '*' any run, '?' one character; both texts already folded.
bool wildcardMatch(const QString& name, const QString& pattern) {
  qsizetype n = 0;
  qsizetype p = 0;
  qsizetype starP = -1;
  qsizetype starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (starP >= 0) {
      // On a mismatch the last star takes one more character and matching resumes behind it. With
      // name "aab" and pattern "*ab" the first try fails at the second a, the star then takes one
      // a, and the rest matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  // Stars left over at the end match an empty run.
  while (p < pattern.size() && pattern[p] == u'*') {
    ++p;
  }
  return p == pattern.size();
}

}  // namespace

int Len(const QString& s) {
  return static_cast<int>(s.size());
}

QString Mid(const QString& s, int start, int length) {
  if (start < 1 || length < -1) {
    invalidCall("Mid");
  }
  if (start > s.size()) {
    return {};
  }
  // A length of -1 means the rest of the string, as it does for QString::mid.
  return s.mid(start - 1, length);
}

// Overwrites in place and never changes the length of s: the count is the smallest of the
// replacement, the given length and the room left. Writing "XYZ" at 5 in "abcdef" gives "abcdXY".
// Unlike Mid, a start past the end is an error.
void MidAssign(QString& s, int start, const QString& replacement, int length) {
  if (start < 1 || start > s.size() || length < -1) {
    invalidCall("Mid statement");
  }
  qsizetype count = replacement.size();
  if (length >= 0 && length < count) {
    count = length;
  }
  const qsizetype room = s.size() - (start - 1);
  if (count > room) {
    count = room;
  }
  s.replace(start - 1, count, replacement.left(count));
}

QString Left(const QString& s, int length) {
  if (length < 0) {
    invalidCall("Left");
  }
  return s.left(length);
}

QString Right(const QString& s, int length) {
  if (length < 0) {
    invalidCall("Right");
  }
  return s.right(length);
}

int InStr(int start, const QString& s, const QString& find) {
  if (start < 1) {
    invalidCall("InStr");
  }
  // One past the end is still a valid start, so an empty search text is found there, and at 1 in
  // an empty string.
  if (start > s.size() + 1) {
    return 0;
  }
  if (find.isEmpty()) {
    return start;
  }
  // Qt returns -1 for no match, which the added 1 turns into 0.
  return static_cast<int>(s.indexOf(find, start - 1, Qt::CaseSensitive)) + 1;
}

int InStr(const QString& s, const QString& find) {
  return InStr(1, s, find);
}

int InStrText(int start, const QString& s, const QString& find) {
  if (start < 1) {
    invalidCall("InStr");
  }
  return InStr(start, LCase(s), LCase(find));
}

int InStrRev(const QString& s, const QString& find, int start) {
  if (start == 0 || start < -1) {
    invalidCall("InStrRev");
  }
  if (start == -1) {
    start = Len(s);
  }
  if (start > s.size() || s.isEmpty()) {
    return 0;
  }
  if (find.isEmpty()) {
    return start;
  }
  // The match has to end at or before start.
  const qsizetype from = start - find.size();
  // Qt counts a negative index from the end, so it must not get through to lastIndexOf.
  if (from < 0) {
    return 0;
  }
  return static_cast<int>(s.lastIndexOf(find, from, Qt::CaseSensitive)) + 1;
}

QString LTrim(const QString& s) {
  qsizetype i = 0;
  // Only the plain space is trimmed; tabs and line breaks stay.
  while (i < s.size() && s[i] == u' ') {
    ++i;
  }
  return s.mid(i);
}

QString RTrim(const QString& s) {
  qsizetype end = s.size();
  while (end > 0 && s[end - 1] == u' ') {
    --end;
  }
  return s.left(end);
}

QString Trim(const QString& s) {
  return LTrim(RTrim(s));
}

QString LCase(const QString& s) {
  return fold(s, false);
}

QString UCase(const QString& s) {
  return fold(s, true);
}

int Asc(const QString& s) {
  if (s.isEmpty()) {
    invalidCall("Asc");
  }
  return charToCp1252(s[0]);
}

QString Chr(int code) {
  // Checked before the cast, which would wrap 256 round to 0.
  if (code < 0 || code > 255) {
    invalidCall("Chr");
  }
  return QString(cp1252ToChar(static_cast<std::uint8_t>(code)));
}

QString Space(int count) {
  return String(count, QChar(u' '));
}

QString String(int count, QChar c) {
  if (count < 0) {
    invalidCall("String");
  }
  return QString(count, c);
}

QString Replace(const QString& s, const QString& find, const QString& with) {
  // QString::replace would insert the new text around every character if the search text were
  // empty.
  if (find.isEmpty()) {
    return s;
  }
  QString result = s;
  return result.replace(find, with, Qt::CaseSensitive);
}

bool MatchesPattern(const QString& name, const QString& pattern) {
  // As in a directory search, "*.*" also takes names without an extension.
  if (pattern == QStringLiteral("*.*")) {
    return true;
  }
  // Both sides are folded because the matcher compares characters exactly.
  return wildcardMatch(LCase(name), LCase(pattern));
}

}  // namespace platform::vb
