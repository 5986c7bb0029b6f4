// Values as fields of fixed width. A number that does not fit fills its field with asterisks.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace tivor {

// A real that remembers its precision, because that limits the digits it may show.
struct Real {
  Real(float single) : value{single}, bits{std::numeric_limits<float>::digits}, digits{7} {}
  Real(double wide) : value{wide}, bits{std::numeric_limits<double>::digits}, digits{16} {}

  double value;
  int bits;    // of the significand
  int digits;  // most significant decimal digits shown
};

std::string integer_field(int value, int width);

// Rounds half up, and shows neither a zero before the point nor a minus on zero.
std::string real_field(Real real, int width, int decimals);

// Right-justified, or cut short when it is too long.
std::string text_field(std::string_view text, int width);

// A number in a sentence: as short as it can be.
std::string plain(int value);
std::string plain(float value);

}  // namespace tivor
