#pragma once
// The decimal digits of a Double as the runtime writes it: rounded to 15
// significant digits first, so that 0.15 is "0.15" and not 0.1499999...
#include <string>

namespace platform::vb::detail {

struct DecimalDigits {
  std::string whole;     // no leading zeros; empty when the whole part is 0
  std::string fraction;  // exactly the requested number of digits
};

// |value| with `decimals` fraction digits, a half rounded away from zero.
DecimalDigits decimalDigits(double value, int decimals);

// The shortest form with up to 15 significant digits, as printf's %.15G
// writes it but locale-free: "0.5", "-123", "1E+15", "1.5E-05".
std::string generalForm(double value);

}  // namespace platform::vb::detail
