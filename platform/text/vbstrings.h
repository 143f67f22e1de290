#pragma once
// The original runtime's string functions, with 1-based positions and its
// error rules: an invalid argument raises RuntimeError 5.
#include <QString>
#include <cstdint>

namespace platform::vb {

// The runtime's line break, carriage return and line feed.
inline const QString vbCrLf = QStringLiteral("\r\n");

int Len(const QString& s);
// Mid(s, start[, length]): start >= 1; length -1 (omitted) = to the end,
// below -1 RuntimeError 5.
QString Mid(const QString& s, int start, int length = -1);
// Mid statement: overwrites characters of s from start (1..Len(s), else
// RuntimeError 5) with those of replacement; the length of s never changes.
void MidAssign(QString& s, int start, const QString& replacement, int length = -1);
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
// InStr([start,] s, find): 1-based position or 0; an empty find gives start
// (when start <= Len(s) + 1).
int InStr(int start, const QString& s, const QString& find);
int InStr(const QString& s, const QString& find);
// Case-insensitive InStr (vbTextCompare), folding as LCase does.
int InStrText(int start, const QString& s, const QString& find);
// InStrRev(s, find[, start]): start -1 = from the end.
int InStrRev(const QString& s, const QString& find, int start = -1);
// Trims blanks (U+0020) only, never tabs or line breaks.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
// Case folding of the cp1252 letters (å ä ö é œ š ž ÿ ...); ß and µ stay.
QString LCase(const QString& s);
QString UCase(const QString& s);
// Asc: the cp1252 code of the first character (RuntimeError 5 on empty text).
int Asc(const QString& s);
// Chr: the character of a cp1252 code 0..255 (RuntimeError 5 otherwise).
QString Chr(int code);
QString Space(int count);
QString String(int count, QChar c);
QString Replace(const QString& s, const QString& find, const QString& with);
// Like-style comparison used by directory patterns: '*' and '?' only,
// case-insensitive as the file system compares.
bool MatchesPattern(const QString& name, const QString& pattern);

}  // namespace platform::vb
