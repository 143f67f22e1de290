#pragma once
// Numeric conversions with the original runtime's rules: rounding half to
// even, overflow raised as RuntimeError 6, Val's leading-number parse.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>

namespace platform::vb {

// Banker's rounding to 16 and 32 bits; RuntimeError 6 (overflow) out of range.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Int: floor; Fix: towards zero.
double Int(double value);
double Fix(double value);
// The \ operator: both operands rounded to 32 bits first, then a truncating
// division; RuntimeError 11 on division by zero.
std::int32_t IntDiv(double a, double b);
// Mod: operands rounded first, the sign of the dividend; RuntimeError 11 on 0.
std::int32_t Mod(double a, double b);
// Val: blanks, tabs and line feeds ignored wherever they stand ("1 2 3" ->
// 123), then the longest number: sign, digits, one '.', exponent E or D
// ("12abc" -> 12, "1,5" -> 1, "1e3" -> 1000); "&H1F" -> 31, "&O17" -> 15, a
// value up to &HFFFF read as 16 bits ("&HFFFF" -> -1), up to &HFFFFFFFF as
// 32 bits; no number gives 0. RuntimeError 6 beyond 32 bits or a Double.
double Val(const QString& text);
// Val for data read from outside: a number Val refuses (beyond 32 bits or a
// Double) counts as no number, 0, instead of stopping the reader.
double ValOrZero(const QString& text);
// Str: a leading blank for numbers >= 0, '.' as the decimal sign, no
// leading zero before the point (Str(0.5) = " .5"), up to 15 significant
// digits, exponent form from 1E+15 and below 1E-04 (" 1E+15", " 1.5E-05").
QString Str(double value);
// CStr of a whole number.
QString CStr(std::int64_t value);
// CStr of a Double: up to 15 significant digits, the regional decimal sign,
// the leading zero kept ("0,5" in a Finnish setting), exponent form
// ("1E+15", "1E-05") as Str has it. Not an overload of CStr, so that CStr
// of an int stays unambiguous.
QString CStrDouble(double value);
// CDbl of a text in the regional number format ("1,5" in a Finnish setting),
// "&H" and "&O" forms too; RuntimeError 13 (type mismatch) when it is no number.
double CDbl(const QString& text);

// The regional settings behind Format, CStrDouble and CDbl (decimal sign,
// digit grouping, day and month names): the system locale until set.
QLocale regionalLocale();
void setRegionalLocale(const QLocale& locale);

// Format(value, pattern): "0" and "#" digit placeholders, "." the decimal
// sign (written as the regional one), "," digit grouping (or, right before
// the decimal sign, a scaling by 1000), "%", quoted and \-escaped literals,
// up to three ";" sections (positive;negative;zero), and the named formats
// "General Number", "Fixed", "Standard", "Percent". Halves round away from
// zero, on the value's 15-digit decimal form (Format(2.5, "0") = "3").
// A negative value that rounds to zero loses its sign ("0.0", not "-0.0").
QString Format(double value, const QString& pattern);
// Date and time patterns: d dd ddd dddd, m mm mmm mmmm, yy yyyy, y (day of
// year), h hh, n nn, s ss, w ww q, AM/PM A/P, quoted literals. "m"/"mm" is
// the minute right after an hour token or right before a seconds token,
// else the month ("hh:mm:ss", "dd.mm.yyyy"); "nn" is always the minute.
QString FormatDateTime(const QDateTime& when, const QString& pattern);
// The same with a literal (UTF-8) pattern: Format(n, "000").
QString Format(double value, const char* pattern);
QString FormatDateTime(const QDateTime& when, const char* pattern);
// Round(value, digits): half to even like the runtime; digits < 0 is
// RuntimeError 5.
double Round(double value, int digits = 0);

}  // namespace platform::vb
