#pragma once
// Numeric conversions with the original runtime's rules: rounding half to
// even, overflow raised as RuntimeError 6, Val's leading-number parse.
#include <QDateTime>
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
// Val: leading blanks (and tabs, line feeds) skipped, then the longest
// number ("12abc" -> 12, "&H1F" -> 31, "&O17" -> 15, "1e3" -> 1000,
// blanks inside digits ignored as Val does); no number gives 0.
double Val(const QString& text);
// Str: a leading blank for numbers >= 0, '.' as the decimal sign, no
// leading zero before the point (Str(0.5) = " .5").
QString Str(double value);
// CStr of a whole number.
QString CStr(std::int64_t value);
// Format for the patterns the programs use: digit placeholders "0" and "#",
// a decimal point and "," thousands, "dd.mm.yyyy", "hh:mm:ss" and friends
// (dates: FormatDateTime).
QString Format(double value, const QString& pattern);
// Date and time patterns: "dd.mm.yyyy", "hh:mm:ss", "yyyymmdd", "hhnnss" (nn = minutes).
QString FormatDateTime(const QDateTime& when, const QString& pattern);
// Round(value, digits): half to even like the runtime.
double Round(double value, int digits = 0);

}  // namespace platform::vb
