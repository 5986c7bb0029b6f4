#include "text/token.h"

#include <algorithm>
#include <cstdlib>

namespace tivor {
namespace {

// Whole numbers stop growing here: beyond 32 bits, and beyond the length of any file, so that no
// run of zeros can make up for an exponent that was capped.
constexpr std::int64_t cap = 100'000'000'000'000'000;

constexpr std::size_t longest_quotation = 40;

std::int64_t with_digit(std::int64_t number, char digit) {
  return std::min(10 * number + (digit - '0'), cap);
}

// The digits of a real, of which only so many are kept as can decide its rounding.
class Significand {
 public:
  void append(char digit, bool after_point) {
    if (after_point) --scale_;
    if (digits_.size() < deciding_digits) {
      if (digit != '0' || !digits_.empty()) digits_ += digit;
    } else {
      ++scale_;
      if (digit != '0') digits_.back() = '1';  // all that matters now: it is more than a tie
    }
  }

  float times_ten_to(std::int64_t exponent) const {
    if (digits_.empty()) return 0;
    return std::strtof((digits_ + 'E' + std::to_string(scale_ + exponent)).c_str(), nullptr);
  }

 private:
  // A tie between two single-precision values has at most 113 significant digits.
  static constexpr std::size_t deciding_digits = 120;

  std::string digits_;
  std::int64_t scale_ = 0;  // power of ten
};

class TokenScanner {
 public:
  explicit TokenScanner(Reader& reader) : reader_{reader} {}

  Token scan() {
    scan_number();
    if (token_.integer && accept('*')) {
      token_.count = *token_.integer;
      if (at_separator()) return token_;
      scan_number();
    }
    token_.is_null = false;
    while (!at_separator()) {
      take();
      forget_number();
    }
    return token_;
  }

 private:
  void scan_number() {
    forget_number();
    const int sign = scan_sign();
    Significand significand;
    const auto whole = scan_digits([&](char digit) { significand.append(digit, false); });
    const bool has_point = accept('.');
    const auto fraction = scan_digits([&](char digit) { significand.append(digit, true); });
    const bool has_exponent = accept('E');
    const auto exponent = has_exponent ? scan_exponent() : 0;
    if ((!whole && !fraction) || !exponent) return;

    token_.real = static_cast<float>(sign) * significand.times_ten_to(*exponent);
    if (!has_point && !has_exponent) token_.integer = sign * *whole;
  }

  std::optional<std::int64_t> scan_exponent() {
    const int sign = scan_sign();
    const auto magnitude = scan_digits([](char) {});
    if (!magnitude) return std::nullopt;
    return sign * *magnitude;
  }

  // Returns the whole number that the digits make, if there are any.
  template <typename Visit>
  std::optional<std::int64_t> scan_digits(Visit visit) {
    std::optional<std::int64_t> number;
    while (reader_.peek() >= '0' && reader_.peek() <= '9') {
      const char digit = take();
      number = with_digit(number.value_or(0), digit);
      visit(digit);
    }
    return number;
  }

  int scan_sign() {
    if (accept('-')) return -1;
    accept('+');
    return 1;
  }

  void forget_number() {
    token_.integer.reset();
    token_.real.reset();
  }

  bool at_separator() {
    const int next = reader_.peek();
    return is_blank(next) || next == ',' || next == '/' || next == Reader::end_of_file;
  }

  bool accept(char wanted) {
    if (reader_.peek() != wanted) return false;
    take();
    return true;
  }

  char take() {
    const auto character = static_cast<char>(reader_.take());
    const bool printable = character >= ' ' && character <= '~';
    if (token_.text.size() == longest_quotation) token_.text += "...";
    if (token_.text.size() < longest_quotation) token_.text += printable ? character : '?';
    return character;
  }

  Reader& reader_;
  Token token_;
};

}  // namespace

Token read_token(Reader& reader) {
  return TokenScanner{reader}.scan();
}

bool is_blank(int character) {
  return character == ' ' || character == '\t' || character == '\n';
}

}  // namespace tivor
