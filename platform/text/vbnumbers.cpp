/*
 * Converts between Doubles, whole numbers and text by the runtime's rules. The integer conversions
 * and operators share one half-to-even rounding and a range check that raises Overflow, so
 * operands are rounded before they are divided. Val gathers a cleaned ASCII number and hands it to
 * a locale-independent parser, while CDbl and CStrDouble go through the regional locale. CDbl
 * borrows Val for hexadecimal and octal text after a stricter check of its own.
 */
#include "platform/text/vbnumbers.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/decimaldigits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform::vb {
namespace {

// The floor makes the tie test work for negatives too: -2.5 has floor -3 and fraction 0.5, and as
// -3 is odd the result is -2. Infinities and NaN come out as they went in, which leaves them to
// the range check in roundTo.
double roundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) {
    return below + 1;
  }
  if (fraction < 0.5) {
    return below;
  }
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <typename Int>
Int roundTo(double value) {
  const double rounded = roundHalfEven(value);
  // The range is tested after rounding, so 32767.4 fits 16 bits and 32767.5 does not. The
  // condition is written negated because NaN fails both comparisons, and casting it or an
  // out-of-range value to an integer would be undefined.
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) {
    throw RuntimeError(Overflow, QStringLiteral("Overflow"));
  }
  return static_cast<Int>(rounded);
}

// A carriage return is not in this set, so it ends a number instead of being skipped.
bool ignoredByVal(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n';
}

// "&H..." / "&O...": the value's size decides between 16 and 32 bits.
double radixNumber(const QString& text, qsizetype i, int radix) {
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    if (ignoredByVal(text[i])) {
      continue;
    }
    const char16_t u = text[i].unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9') {
      d = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
      d = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
      d = u - u'A' + 10;
    }
    // The first character that is no digit in this radix ends the number: "&O78" gives 7, and no
    // digits at all give 0.
    if (d < 0 || d >= radix) {
      break;
    }
    value = value * radix + d;
    // Checking after each digit keeps the value within 32 bits, so the next multiplication cannot
    // overflow the 64-bit accumulator.
    if (value > 0xFFFFFFFFu) {
      throw RuntimeError(Overflow, QStringLiteral("Overflow"));
    }
  }
  if (value <= 0xFFFFu) {
    // The sign comes from reinterpreting the bits: FFFF becomes -1, while 10000 needs more than 16
    // bits and stays 65536. Leading zeros do not widen the number.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<double> parseDouble(const std::string& number, bool negativeExponent) {
  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The parser reports too large and too small with the same code and leaves value unset, so the
  // exponent's sign decides: 1e-400 becomes 0 and 1e400 gives no value.
  if (ec == std::errc::result_out_of_range) {
    if (negativeExponent) {
      return 0.0;
    }
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != number.data() + number.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::int16_t CInt(double value) {
  return roundTo<std::int16_t>(value);
}

std::int32_t CLng(double value) {
  return roundTo<std::int32_t>(value);
}

double Int(double value) {
  return std::floor(value);
}

double Fix(double value) {
  return std::trunc(value);
}

std::int32_t IntDiv(double a, double b) {
  const std::int32_t dividend = CLng(a);
  const std::int32_t divisor = CLng(b);
  // Tested on the rounded divisor, so dividing by 0.4 also raises the error.
  if (divisor == 0) {
    throw RuntimeError(DivisionByZero, QStringLiteral("Division by zero"));
  }
  // The quotient would be 2147483648, one more than 32 bits hold.
  if (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1) {
    throw RuntimeError(Overflow, QStringLiteral("Overflow"));
  }
  return dividend / divisor;
}

std::int32_t Mod(double a, double b) {
  const std::int32_t dividend = CLng(a);
  const std::int32_t divisor = CLng(b);
  if (divisor == 0) {
    throw RuntimeError(DivisionByZero, QStringLiteral("Division by zero"));
  }
  // The remainder by -1 is 0 for every dividend; returning early avoids the undefined remainder of
  // the smallest 32-bit value.
  if (divisor == -1) {
    return 0;
  }
  return dividend % divisor;
}

double Val(const QString& text) {
  qsizetype i = 0;
  auto skip = [&] {
    while (i < text.size() && ignoredByVal(text[i])) {
      ++i;
    }
  };
  // Reading past the end yields a null character, which matches no digit, sign or letter, so the
  // scans below stop there without their own bounds checks.
  auto at = [&](qsizetype k) -> char16_t { return k < text.size() ? text[k].unicode() : u'\0'; };

  skip();
  if (at(i) == u'&') {
    ++i;
    skip();
    const char16_t kind = at(i);
    if (kind == u'H' || kind == u'h') {
      return radixNumber(text, i + 1, 16);
    }
    if (kind == u'O' || kind == u'o') {
      return radixNumber(text, i + 1, 8);
    }
    return 0;
  }

  std::string number;
  if (at(i) == u'+' || at(i) == u'-') {
    // A plus sign is dropped because std::from_chars does not accept one in front of a number.
    if (at(i) == u'-') {
      number += '-';
    }
    ++i;
  }
  bool anyDigit = false;
  bool point = false;
  for (;; ++i) {
    skip();
    const char16_t c = at(i);
    if (c >= u'0' && c <= u'9') {
      number += static_cast<char>(c);
      anyDigit = true;
    } else if (c == u'.' && !point) {
      number += '.';
      point = true;
    } else {
      break;
    }
  }
  // A lone sign or point is no number and must not reach the parser, whose failure would be raised
  // as Overflow.
  if (!anyDigit) {
    return 0;
  }
  // An exponent counts only when digits follow it.
  bool negativeExponent = false;
  const char16_t e = at(i);
  if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
    // The exponent is scanned with its own index and text, and joined only once a digit is found:
    // "1 e 2" becomes "1e2", whereas "1e+" stays "1". D is written as e for the parser.
    qsizetype k = i + 1;
    std::string exponent = "e";
    auto skipFrom = [&] {
      while (k < text.size() && ignoredByVal(text[k])) {
        ++k;
      }
    };
    skipFrom();
    if (at(k) == u'+' || at(k) == u'-') {
      negativeExponent = at(k) == u'-';
      if (negativeExponent) {
        exponent += '-';
      }
      ++k;
    }
    bool exponentDigit = false;
    for (;; ++k) {
      skipFrom();
      const char16_t c = at(k);
      if (c < u'0' || c > u'9') {
        break;
      }
      exponent += static_cast<char>(c);
      exponentDigit = true;
    }
    if (exponentDigit) {
      number += exponent;
    }
  }
  const auto value = parseDouble(number, negativeExponent);
  if (!value) {
    throw RuntimeError(Overflow, QStringLiteral("Overflow"));
  }
  return *value;
}

QString Str(double value) {
  // This also catches negative zero, which would otherwise risk a sign.
  if (value == 0) {
    return QStringLiteral(" 0");
  }
  std::string text = detail::generalForm(value);
  // Only a zero directly before the point is removed: "0.5" becomes ".5" and "-0.25" becomes
  // "-.25".
  if (text.rfind("0.", 0) == 0) {
    text.erase(0, 1);
  } else if (text.rfind("-0.", 0) == 0) {
    text.erase(1, 1);
  }
  if (value > 0) {
    text.insert(0, 1, ' ');
  }
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString CStr(std::int64_t value) {
  return QString::number(value);
}

QString CStrDouble(double value) {
  if (value == 0) {
    return QStringLiteral("0");
  }
  QString text = QString::fromLatin1(detail::generalForm(value));
  return text.replace(u'.', regionalLocale().decimalPoint());
}

double CDbl(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.startsWith(u'&')) {
    const QChar kind = trimmed.size() > 1 ? trimmed[1].toUpper() : QChar();
    if (kind == u'H' || kind == u'O') {
      bool ok = false;
      // Val alone would read "&H1G" as 1, so the digits must first convert as a whole. Val then
      // supplies the value, with its signed reading of "&HFFFF" as -1.
      trimmed.mid(2).toUInt(&ok, kind == u'H' ? 16 : 8);
      if (ok) {
        return Val(trimmed);
      }
    }
    throw RuntimeError(TypeMismatch, QStringLiteral("Type mismatch"));
  }
  bool ok = false;
  const double value = regionalLocale().toDouble(trimmed, &ok);
  if (!ok || !std::isfinite(value)) {
    throw RuntimeError(TypeMismatch, QStringLiteral("Type mismatch"));
  }
  return value;
}

double ValOrZero(const QString& text) {
  try {
    return Val(text);
  } catch (const RuntimeError&) {
    return 0;
  }
}

double Round(double value, int digits) {
  if (digits < 0) {
    throw RuntimeError(InvalidCall, QStringLiteral("Round"));
  }
  if (digits == 0) {
    return roundHalfEven(value);
  }
  if (digits > 15 || !std::isfinite(value)) {
    return value;
  }
  // The value is scaled, rounded and scaled back: 0.125 to two digits is 12.5, then 12, then 0.12.
  const double scale = std::pow(10.0, digits);
  const double scaled = value * scale;
  // Past 2^52 a Double has no fraction left to round (and may overflow).
  if (!(std::fabs(scaled) < 4503599627370496.0)) {
    return value;
  }
  return roundHalfEven(scaled) / scale;
}

}  // namespace platform::vb
