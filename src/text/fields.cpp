#include "text/fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tivor {
namespace {

std::string asterisks(int width) {
  std::string field(width, '*');
  return field;
}

std::string number_field(std::string_view text, int width) {
  return std::ssize(text) > width ? asterisks(width) : text_field(text, width);
}

// The magnitude in decimal, with more than `decimals` places and without any rounding: the library
// rounds ties to even, so it is asked for every place that the binary value has.
std::string exact_decimal(Real real, int decimals) {
  int exponent = 0;
  std::frexp(real.value, &exponent);
  const int places = std::max(real.bits - exponent, decimals + 1);
  std::array<char, 1200> text;  // the smallest double needs 1126 places
  const auto end = std::to_chars(text.data(), text.data() + text.size(), std::abs(real.value),
                                 std::chars_format::fixed, places);
  return {text.data(), end.ptr};
}

// Adds one unit in the last place of a decimal number.
void carry(std::string& digits) {
  std::size_t place = digits.size();
  while (place > 0 && digits[place - 1] == '9') digits[--place] = '0';
  if (place == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[place - 1];
  }
}

// The magnitude in units of the last decimal shown, without leading zeros: empty for zero.
std::string rounded_digits(Real real, int decimals) {
  std::string digits = exact_decimal(real, decimals);
  const std::size_t point = digits.find('.');
  digits.erase(point, 1);
  const std::size_t shown = point + decimals;
  const std::size_t first = std::min(digits.find_first_not_of('0'), shown);
  const std::size_t kept = std::min(shown, first + real.digits);

  std::string rounded = digits.substr(first, kept - first);
  if (digits[kept] >= '5') carry(rounded);
  rounded.append(shown - kept, '0');
  return rounded;
}

}  // namespace

std::string integer_field(int value, int width) {
  return number_field(plain(value), width);
}

std::string real_field(Real real, int width, int decimals) {
  if (!std::isfinite(real.value)) return asterisks(width);
  std::string text = rounded_digits(real, decimals);
  const bool negative = real.value < 0 && !text.empty();
  const std::size_t fewest_digits = std::max(decimals, 1);
  if (text.size() < fewest_digits) text.insert(0, fewest_digits - text.size(), '0');
  text.insert(text.end() - decimals, '.');
  if (negative) text.insert(text.begin(), '-');
  return number_field(text, width);
}

std::string text_field(std::string_view text, int width) {
  text = text.substr(0, width);
  std::string field(width - text.size(), ' ');
  field += text;
  return field;
}

std::string plain(int value) {
  return std::to_string(value);
}

std::string plain(float value) {
  if (!std::isfinite(value)) return asterisks(4);
  std::array<char, 32> text{};
  char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  std::replace(text.data(), end, 'e', 'E');
  return {text.data(), end};
}

}  // namespace tivor
