/*
 * Turns a double into decimal digits by first printing it with 15 significant digits and then
 * rounding that text by hand. Working on the text makes halves behave as they look: 2.675 to two
 * places gives 2.68, although the stored binary value lies slightly below.
 */
#include "platform/text/decimaldigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::vb::detail {

DecimalDigits decimalDigits(double value, int decimals) {
  value = std::fabs(value);
  DecimalDigits result;
  // Infinity and NaN come out like zero: an empty whole part and a fraction of zeros.
  if (value == 0 || !std::isfinite(value)) {
    result.fraction.assign(decimals, '0');
    return result;
  }
  // "d.dddddddddddddde+XX"
  char buf[64];
  // One digit before the point and 14 after it make the 15.
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
  std::string text(buf, end);
  const auto e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);

  // digits[0, point) is the whole part.
  long point = exponent + 1;
  if (point <= 0) {
    // For 0.05 the point is at -1, so two zeros go in front: "005...", which splits into "0" and
    // "05".
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  const std::size_t keep = static_cast<std::size_t>(point + decimals);
  // The digit after the last kept one must exist, as it decides the rounding.
  if (digits.size() < keep + 1) {
    digits.append(keep + 1 - digits.size(), '0');
  }
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    long i = static_cast<long>(keep) - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i--] = '0';
    }
    if (i >= 0) {
      ++digits[i];
    } else {
      // The carry ran past the first digit: 9.99 to one place goes from "99" to "00" to "100", and
      // the point moves to give 10.0.
      digits.insert(digits.begin(), '1');
      ++point;
    }
  }
  result.whole = digits.substr(0, point);
  result.fraction = digits.substr(point);
  const auto firstNonZero = result.whole.find_first_not_of('0');
  result.whole = firstNonZero == std::string::npos ? std::string() : result.whole.substr(firstNonZero);
  return result;
}

std::string generalForm(double value) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
  std::string text(buf, end);
  for (char& c : text) {
    if (c == 'e') {
      c = 'E';
    }
  }
  return text;
}

}  // namespace platform::vb::detail
